// A side lane of the first Meadow station.
(import 'zones.libsonnet').prices([[['Money', 60]]])
