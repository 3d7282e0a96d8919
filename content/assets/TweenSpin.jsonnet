// Rocks a picture from side to side, back and forth.
local t = import 'tweens.libsonnet';
t.preset('Spin', 0.7, t.curve([[0, 0, 0, 0], [1, 1, 0, 0]]), 'PingPong', { _from: -28, _to: 28 })
