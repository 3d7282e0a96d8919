// The cover shown at once while a world loads.
local w = import 'worlds.libsonnet';
w.loadingMenu()
