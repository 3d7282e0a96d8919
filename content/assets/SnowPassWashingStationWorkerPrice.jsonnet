// The washers of Snow pass's washing station: a hire for each lane as it opens, then three raises of all of them.
(import 'economy.libsonnet').asset('SnowPass', 'WashingStation', 'WorkerPrice')
