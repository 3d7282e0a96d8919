// The tire changers of Desert's tire change station: a hire for each lane as it opens, then three raises of all of them.
(import 'economy.libsonnet').asset('Desert', 'TireChangeStation', 'WorkerPrice')
