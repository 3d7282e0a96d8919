// The rewarded-bonus pickup: the money chest.
(import 'bonuses.libsonnet').pickup('Chest')
