// The faster workers' gauge.
local a = import 'ad_screens.libsonnet';
a.gaugeScreen('Menus.WorkerBonusTimerMenu', 'Wrench', (import 'screens.libsonnet').palette.blue, 2)
