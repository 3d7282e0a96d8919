// The painters of Snow pass's painting station: a hire for each lane as it opens, then three raises of all of them.
(import 'economy.libsonnet').asset('SnowPass', 'PaintingStation', 'WorkerPrice')
