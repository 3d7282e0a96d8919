// The rewarded-bonus pickup: the small money chest.
(import 'bonuses.libsonnet').pickup('ChestSmall')
