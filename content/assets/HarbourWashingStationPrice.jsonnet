// What opens this Harbour station.
(import 'economy.libsonnet').asset('Harbour', 'WashingStation', 'Price')
