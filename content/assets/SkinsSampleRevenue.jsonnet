// The sample lane's revenue a car: 12.6 at level 1, then 4 more a level.
(import 'world.libsonnet').revenue('8.6 + 4 * level')
