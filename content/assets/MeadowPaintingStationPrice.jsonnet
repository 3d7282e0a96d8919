// What opens this Meadow station.
(import 'economy.libsonnet').asset('Meadow', 'PaintingStation', 'Price')
