// The rewarded-bonus pickup: the money magnet.
(import 'bonuses.libsonnet').pickup('Magnet')
