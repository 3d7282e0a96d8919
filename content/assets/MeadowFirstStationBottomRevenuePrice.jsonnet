// The three revenue levels of the first Meadow station's bottom lane.
(import 'zones.libsonnet').prices([[['Money', 250]], [['Money', 550]], [['Money', 900]]])
