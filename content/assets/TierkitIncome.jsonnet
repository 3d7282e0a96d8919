// The stats sample's second upgrade: an income read off an easing, five levels at most.
(import 'asset.libsonnet').asset('BriskTools.Tierkit.IncrementalStat', {
  prefsKey: 'TierkitSample_Income',
  maxLevel: 5,
  valueProgressionType: 'Ease',
  valueEase: 'OutQuad',
  minValue: 10,
  maxValue: 50,
  costFormula: '75 * Level',
})
