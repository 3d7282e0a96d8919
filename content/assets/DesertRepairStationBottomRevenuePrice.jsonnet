// The three revenue levels of this Desert station's bottom lane.
(import 'economy.libsonnet').asset('Desert', 'RepairStation', 'BottomRevenuePrice')
