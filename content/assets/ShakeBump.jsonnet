// A short knock that dies away: something landed nearby.
local c = import 'camera.libsonnet';
c.shake([0.25, 0.2, 0], [1.5, 1.5, 3], 14, duration=0.7)
