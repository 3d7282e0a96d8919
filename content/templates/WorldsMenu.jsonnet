// One card a world: pick one to drive there.
local w = import 'worlds.libsonnet';
w.worldsMenu()
