// The Night city gate worker: he frees the player from the barrier.
(import 'economy.libsonnet').asset('NightCity', 'Gate', 'WorkerPrice')
