// A low, steady rumble that fades in and runs until stopped.
local c = import 'camera.libsonnet';
c.shake([0.04, 0.06, 0], [0.3, 0.3, 0.6], 9, smooth='EaseInOut')
