// The washing workers of the first Desert station: a hire for each lane as it opens, then three raises of all of them.
(import 'economy.libsonnet').asset('Desert', 'WashingStation', 'WorkerPrice')
