// A calm glide between views.
local c = import 'camera.libsonnet';
c.transition(1.2, 'EaseInOut')
