// The stats sample's third upgrade: a capacity whose cost follows a curve, three levels at most.
(import 'asset.libsonnet').asset('BriskTools.Tierkit.IncrementalStat', {
  prefsKey: 'TierkitSample_Capacity',
  maxLevel: 3,
  valueFormula: 'Level * 4',
  costProgressionType: 'Curve',
  minCost: 150,
  maxCost: 400,
})
