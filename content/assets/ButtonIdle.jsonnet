// A button waiting to be pressed hops now and then.
local t = import 'tweens.libsonnet';
t.preset('Bounce', 0.5, t.bump, 'Loop', { _amount: 0.08, _delay: 1.1 })
