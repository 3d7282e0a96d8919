// Fades in while it grows past full size and settles.
local sc = import 'screens.libsonnet';
sc.transition('Pop', { _popProperties: {
  FadeDuration: 0.15,
  ScaleDuration: 0.35,
  FromScale: [0.4, 0.4, 1],
  ToScale: [1, 1, 1],
  ScaleCurve: { keys: [
    { time: 0, value: 0, inTangent: 0, outTangent: 2.5 },
    { time: 0.65, value: 1.08, inTangent: 0, outTangent: 0 },
    { time: 1, value: 1, inTangent: 0, outTangent: 0 },
  ] },
} })
