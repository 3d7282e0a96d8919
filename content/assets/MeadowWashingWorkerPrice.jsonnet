// The washing workers of the first Meadow station: a hire for each lane as
// it opens, then three raises of all of them.
(import 'zones.libsonnet').prices([
  [['Money', 40]],
  [['Money', 150]],
  [['Money', 300]],
  [['Money', 450]],
  [['Money', 650]],
  [['Money', 900]],
])
