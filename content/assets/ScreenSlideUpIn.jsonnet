// Comes up from one body height below its place, overshooting a little.
local sc = import 'screens.libsonnet';
sc.transition('Move', {
  _duration: 0.35,
  _from: [0, -1],
  _to: [0, 0],
  _curve: { keys: [
    { time: 0, value: 0, inTangent: 0, outTangent: 2.6 },
    { time: 0.7, value: 1.04, inTangent: 0, outTangent: 0 },
    { time: 1, value: 1, inTangent: 0, outTangent: 0 },
  ] },
})
