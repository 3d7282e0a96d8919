// The revenue levels of this Night city station's main lane.
(import 'economy.libsonnet').asset('NightCity', 'RepairStation', 'MainRevenuePrice')
