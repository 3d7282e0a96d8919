// The hires and raises of this Harbour station's workers.
(import 'economy.libsonnet').asset('Harbour', 'RepairStation', 'WorkerPrice')
