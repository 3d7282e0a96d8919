// The three revenue levels of this Meadow station's main lane.
(import 'economy.libsonnet').asset('Meadow', 'PaintingStation', 'MainRevenuePrice')
