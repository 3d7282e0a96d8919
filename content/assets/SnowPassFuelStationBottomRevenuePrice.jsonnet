// The three revenue levels of this Snow pass station's bottom lane.
(import 'economy.libsonnet').asset('SnowPass', 'FuelStation', 'BottomRevenuePrice')
