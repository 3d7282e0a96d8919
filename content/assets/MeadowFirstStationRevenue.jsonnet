// What a car pays at a lane of the first Meadow station.
(import 'world.libsonnet').revenue('8')
