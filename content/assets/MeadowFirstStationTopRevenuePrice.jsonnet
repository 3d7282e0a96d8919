// The three revenue levels of the first Meadow station's top lane.
(import 'zones.libsonnet').prices([[['Money', 150]], [['Money', 350]], [['Money', 700]]])
