// What opens this Desert station.
(import 'economy.libsonnet').asset('Desert', 'RepairStation', 'Price')
