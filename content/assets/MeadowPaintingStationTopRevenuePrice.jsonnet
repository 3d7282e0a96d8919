// The three revenue levels of this Meadow station's top lane.
(import 'economy.libsonnet').asset('Meadow', 'PaintingStation', 'TopRevenuePrice')
