// The first Meadow station: two gate fees buy it, with some to spare.
(import 'zones.libsonnet').prices([[['Money', 15]]])
