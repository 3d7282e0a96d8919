// The painters of the Meadow painting station: a hire for each lane as it opens, then three raises of all of them.
(import 'economy.libsonnet').asset('Meadow', 'PaintingStation', 'WorkerPrice')
