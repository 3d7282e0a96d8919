// The rewarded-bonus pickup: the speed shoes.
(import 'bonuses.libsonnet').pickup('Shoes')
