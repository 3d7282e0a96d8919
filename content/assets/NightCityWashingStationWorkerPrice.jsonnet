// The hires and raises of this Night city station's workers.
(import 'economy.libsonnet').asset('NightCity', 'WashingStation', 'WorkerPrice')
