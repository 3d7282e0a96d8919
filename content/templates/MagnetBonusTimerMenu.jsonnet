// The money magnet's gauge.
local a = import 'ad_screens.libsonnet';
a.gaugeScreen('Menus.MagnetBonusTimerMenu', 'Magnet', (import 'screens.libsonnet').palette.pink, 1)
