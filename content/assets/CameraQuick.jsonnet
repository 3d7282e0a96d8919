// A snappy move that settles gently.
local c = import 'camera.libsonnet';
c.transition(0.5, 'EaseOut')
