// Waits while the screen's own animation plays its exit.
local sc = import 'screens.libsonnet';
sc.transition('Wait', { duration: 0.3 })
