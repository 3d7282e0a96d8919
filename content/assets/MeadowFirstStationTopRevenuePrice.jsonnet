// The three revenue levels of the first Meadow station's top lane.
(import 'zones.libsonnet').prices([[['Money', 90]], [['Money', 200]], [['Money', 380]]])
