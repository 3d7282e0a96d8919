// Bounces a picture up and down, over and over.
local t = import 'tweens.libsonnet';
t.preset('Bounce', 0.6, t.bump, 'Loop', { _amount: 0.22, _direction: 'SquashVertical', _delay: 0.25 })
