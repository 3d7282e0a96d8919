// The three revenue levels of the first Meadow station's main lane.
(import 'zones.libsonnet').prices([[['Money', 60]], [['Money', 200]], [['Money', 500]]])
