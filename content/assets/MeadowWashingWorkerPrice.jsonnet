// The washing workers of the first Meadow station: a hire for each lane as
// it opens, then three raises of all of them.
(import 'zones.libsonnet').prices([
  [['Money', 40]],
  [['Money', 90]],
  [['Money', 160]],
  [['Money', 240]],
  [['Money', 340]],
  [['Money', 460]],
])
