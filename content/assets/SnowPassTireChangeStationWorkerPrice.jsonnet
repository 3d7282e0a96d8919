// The tire changers of Snow pass's tire change station: a hire for each lane as it opens, then three raises of all of them.
(import 'economy.libsonnet').asset('SnowPass', 'TireChangeStation', 'WorkerPrice')
