// The rewarded-bonus pickup: the speed kart.
(import 'bonuses.libsonnet').pickup('Car')
