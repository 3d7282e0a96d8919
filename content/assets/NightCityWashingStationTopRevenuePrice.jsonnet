// The revenue levels of this Night city station's top lane.
(import 'economy.libsonnet').asset('NightCity', 'WashingStation', 'TopRevenuePrice')
