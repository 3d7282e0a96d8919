// Prices of the characters sample's zone: two levels in money.
(import 'zones.libsonnet').prices([[['Money', 25]], [['Money', 60]]])
