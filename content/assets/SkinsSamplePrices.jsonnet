// The sample lane's revenue levels.
(import 'zones.libsonnet').prices([[['Money', 40]], [['Money', 80]], [['Money', 120]]])
