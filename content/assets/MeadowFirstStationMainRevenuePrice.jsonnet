// The three revenue levels of the first Meadow station's main lane.
(import 'zones.libsonnet').prices([[['Money', 50]], [['Money', 120]], [['Money', 260]]])
