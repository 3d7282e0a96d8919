// The Desert gate worker: he frees the player from the barrier.
(import 'economy.libsonnet').asset('Desert', 'Gate', 'WorkerPrice')
