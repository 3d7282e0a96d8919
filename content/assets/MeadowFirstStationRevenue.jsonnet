// What a car pays at a lane of the first Meadow station, by the lane's
// revenue level: 8 while it is unimproved, then 12, 18 and 26.
(import 'world.libsonnet').revenue('8 + Level * (Level + 3)')
