// A counter swells when money lands in it.
local t = import 'tweens.libsonnet';
t.preset('Bounce', 0.35, t.bump, fields={ _amount: 0.25 })
