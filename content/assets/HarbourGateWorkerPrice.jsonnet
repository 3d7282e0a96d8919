// The Harbour gate worker: he frees the player from the barrier.
(import 'economy.libsonnet').asset('Harbour', 'Gate', 'WorkerPrice')
