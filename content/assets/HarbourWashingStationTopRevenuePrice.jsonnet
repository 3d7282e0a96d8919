// The revenue levels of this Harbour station's top lane.
(import 'economy.libsonnet').asset('Harbour', 'WashingStation', 'TopRevenuePrice')
