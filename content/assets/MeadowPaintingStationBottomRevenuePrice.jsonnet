// The three revenue levels of this Meadow station's bottom lane.
(import 'economy.libsonnet').asset('Meadow', 'PaintingStation', 'BottomRevenuePrice')
