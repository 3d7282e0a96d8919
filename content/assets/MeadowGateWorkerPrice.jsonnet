// The Meadow gate worker: the first wash and a car's fee pay for him, so
// that the player can leave the barrier to wash.
(import 'zones.libsonnet').prices([[['Money', 20]]])
