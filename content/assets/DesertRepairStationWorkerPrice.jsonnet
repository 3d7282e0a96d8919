// The mechanics of Desert's repair station: a hire for each lane as it opens, then three raises of all of them.
(import 'economy.libsonnet').asset('Desert', 'RepairStation', 'WorkerPrice')
