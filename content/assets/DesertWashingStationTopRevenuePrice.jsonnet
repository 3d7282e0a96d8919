// The three revenue levels of this Desert station's top lane.
(import 'economy.libsonnet').asset('Desert', 'WashingStation', 'TopRevenuePrice')
