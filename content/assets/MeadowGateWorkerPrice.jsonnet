// The Meadow gate worker: he frees the player from the barrier.
(import 'economy.libsonnet').asset('Meadow', 'Gate', 'WorkerPrice')
