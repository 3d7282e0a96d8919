// Scales a picture in from nothing, once.
local t = import 'tweens.libsonnet';
t.preset('Scale', 0.8, t.overshoot, fields={ _from: 0, _to: 1, _delay: 0.2 })
