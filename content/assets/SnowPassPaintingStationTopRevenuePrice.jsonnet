// The three revenue levels of this Snow pass station's top lane.
(import 'economy.libsonnet').asset('SnowPass', 'PaintingStation', 'TopRevenuePrice')
