// The fuelers of Snow pass's fuel station: a hire for each lane as it opens, then three raises of all of them.
(import 'economy.libsonnet').asset('SnowPass', 'FuelStation', 'WorkerPrice')
