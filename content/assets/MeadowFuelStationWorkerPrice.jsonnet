// The fuel workers of Meadow: a hire for each lane as it opens, then three raises of all of them.
(import 'economy.libsonnet').asset('Meadow', 'FuelStation', 'WorkerPrice')
