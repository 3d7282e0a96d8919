// A tap squashes the button and lets it spring back.
local t = import 'tweens.libsonnet';
t.preset('Bounce', 0.3, t.bump, fields={ _amount: 0.14, _direction: 'SquashHorizontal' })
