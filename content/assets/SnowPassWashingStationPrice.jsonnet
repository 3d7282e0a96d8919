// What opens this Snow pass station.
(import 'economy.libsonnet').asset('SnowPass', 'WashingStation', 'Price')
