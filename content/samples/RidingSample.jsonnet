// The character toolkit's stick character and its riding example: walk the
// figure onto the scooter with the stick, and the scooter drives off with
// him on it.
local cam = import 'camera.libsonnet';
local j = import 'joystick.libsonnet';
local r = import 'riding.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local t = import 'toolkit_sample.libsonnet';

s.scene([
  t.input(),
  t.sun(),
  t.lawn(),
  s.object('Ground', components=[
    { type: 'Engine.BoxCollider', fields: { size: [120, 1, 120], center: [0, -0.5, 0] } },
  ]),
  r.rider(position=[0, 0, 0]),
  r.scooter(position=[0, 0, 4.5]),
  cam.manager('CameraSmooth'),
  cam.managed('MainCamera', [0, 7, -8], 'rider', current=true, follow='rider', offset=[0, 7, -8]),
  sc.canvas('UI', children=[
    sc.rect('Hint', [0.5, 1], [0.5, 1], [0, -120], [940, 170], components=[sc.panelImage(sc.palette.navy)], children=[
      sc.label('Text', 'WALK ONTO THE <color=#f2c14e>SCOOTER</color>\nTHEN RIDE IT', 54, margin=20),
    ]),
    j.default(id='joystick'),
  ]),
])
