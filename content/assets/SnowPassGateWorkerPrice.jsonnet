// The Snow pass gate worker: he frees the player from the barrier.
(import 'economy.libsonnet').asset('SnowPass', 'Gate', 'WorkerPrice')
