// The rewarded-bonus pickup: the big money chest.
(import 'bonuses.libsonnet').pickup('ChestBig')
