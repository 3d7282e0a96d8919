// The top lane of the first Meadow station, the first side lane on sale.
(import 'zones.libsonnet').prices([[['Money', 70]]])
