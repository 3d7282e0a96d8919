// The painters of the Desert painting station: a hire for each lane as it opens, then three raises of all of them.
(import 'economy.libsonnet').asset('Desert', 'PaintingStation', 'WorkerPrice')
