// What opens this Harbour station.
(import 'economy.libsonnet').asset('Harbour', 'RepairStation', 'Price')
