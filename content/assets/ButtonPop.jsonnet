// A button's entrance: it grows from nothing, past its size and back.
local t = import 'tweens.libsonnet';
t.preset('Scale', 0.45, t.overshoot, fields={ _from: 0, _to: 1 })
