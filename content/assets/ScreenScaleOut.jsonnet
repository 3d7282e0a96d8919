// Shrinks away from its shown size.
local sc = import 'screens.libsonnet';
sc.transition('Scale', {
  _duration: 0.2,
  _from: [1, 1, 1],
  _to: [0, 0, 1],
  _curve: { keys: [
    { time: 0, value: 0, inTangent: 0, outTangent: -0.5 },
    { time: 1, value: 1, inTangent: 2.5, outTangent: 0 },
  ] },
})
