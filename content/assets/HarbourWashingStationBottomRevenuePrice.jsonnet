// The revenue levels of this Harbour station's bottom lane.
(import 'economy.libsonnet').asset('Harbour', 'WashingStation', 'BottomRevenuePrice')
