// The three revenue levels of this Snow pass station's main lane.
(import 'economy.libsonnet').asset('SnowPass', 'TireChangeStation', 'MainRevenuePrice')
