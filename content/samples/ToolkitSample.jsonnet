// The toolkit's sample: steer a ball across a lawn with the on-screen stick
// and tap anywhere for a pop; the buttons glide the view between the ball
// and the goal, and shake it.
local j = import 'joystick.libsonnet';
local s = import 'scene.libsonnet';
local t = import 'toolkit_sample.libsonnet';

s.scene([
  t.input(),
  t.sun(),
  t.lawn(),
  t.ball(joystick='joystick'),
] + t.camera(target='ball') + t.audio() + [
  t.ui(stick=j.default(id='joystick'), extra=[t.cameraButtons()]),
])
