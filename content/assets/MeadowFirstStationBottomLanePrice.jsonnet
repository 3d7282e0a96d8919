// The bottom lane of the first Meadow station, on sale once the top lane
// has its worker.
(import 'zones.libsonnet').prices([[['Money', 140]]])
