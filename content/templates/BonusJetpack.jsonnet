// The rewarded-bonus pickup: the jetpack.
(import 'bonuses.libsonnet').pickup('Jetpack')
