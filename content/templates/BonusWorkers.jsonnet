// The rewarded-bonus pickup: faster workers.
(import 'bonuses.libsonnet').pickup('Workers')
