// The stats sample's first upgrade: a speed that grows by a formula, without a top level.
(import 'asset.libsonnet').asset('BriskTools.Tierkit.IncrementalStat', {
  prefsKey: 'TierkitSample_Speed',
  valueFormula: '1 + Level * 0.25',
  costFormula: '40 * Level ^ 1.5',
})
