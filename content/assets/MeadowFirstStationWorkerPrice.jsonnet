// The washing workers of the first Meadow station: a hire for each lane as it opens, then three raises of all of them.
(import 'economy.libsonnet').asset('Meadow', 'FirstStation', 'WorkerPrice')
