// Prices of the zones sample: three levels in money.
(import 'zones.libsonnet').prices([[['Money', 150]], [['Money', 400]], [['Money', 900]]])
