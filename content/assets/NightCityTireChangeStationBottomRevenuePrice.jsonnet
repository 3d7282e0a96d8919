// The revenue levels of this Night city station's bottom lane.
(import 'economy.libsonnet').asset('NightCity', 'TireChangeStation', 'BottomRevenuePrice')
