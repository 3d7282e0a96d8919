// What opens this Night city station.
(import 'economy.libsonnet').asset('NightCity', 'FuelStation', 'Price')
