// The debug console on its own, over an empty view: run it with --console
// (garage --console --scene ConsoleSample) and its button in the lower left
// shows the panel, with the demo components' fields and commands. Without
// --console the panel removes itself as it starts.
local s = import 'scene.libsonnet';

s.scene([
  s.object('Camera', position={ x: 0, y: 2, z: -10 }, components=[
    { type: 'Engine.Camera', fields: { clearMode: 'SolidColor', backgroundColor: [0.62, 0.75, 0.92, 1] } },
  ]),
  (import 'console.libsonnet').console(),
])
