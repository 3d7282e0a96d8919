// The three revenue levels of the first Meadow station's bottom lane.
(import 'zones.libsonnet').prices([[['Money', 150]], [['Money', 300]], [['Money', 480]]])
