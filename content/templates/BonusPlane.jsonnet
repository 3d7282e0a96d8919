// The rewarded-bonus pickup: the speed plane.
(import 'bonuses.libsonnet').pickup('Plane')
