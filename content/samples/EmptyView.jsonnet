// A camera over an empty world that clears to the sky's colour: what any
// window run must at least show.
local s = import 'scene.libsonnet';

s.scene([
  s.object('Camera', position={ x: 0, y: 2, z: -10 }, components=[
    { type: 'Engine.Camera', fields: { clearMode: 'SolidColor', backgroundColor: [0.62, 0.75, 0.92, 1] } },
  ]),
])
