// The loading screen on its own, as it covers a world load.
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local w = import 'worlds.libsonnet';

s.scene([
  s.object('Camera', components=[{ type: 'Engine.Camera', fields: { clearMode: 'Skybox' } }]),
  sc.registry([]) + { children: [w.loadingMenu(showAtStart=true)] },
])
