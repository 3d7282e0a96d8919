// The rewarded-bonus pickup: the speed horse.
(import 'bonuses.libsonnet').pickup('Horse')
