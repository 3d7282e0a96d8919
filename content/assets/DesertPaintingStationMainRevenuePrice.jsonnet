// The three revenue levels of this Desert station's main lane.
(import 'economy.libsonnet').asset('Desert', 'PaintingStation', 'MainRevenuePrice')
