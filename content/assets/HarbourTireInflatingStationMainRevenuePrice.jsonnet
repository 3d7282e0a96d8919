// The revenue levels of this Harbour station's main lane.
(import 'economy.libsonnet').asset('Harbour', 'TireInflatingStation', 'MainRevenuePrice')
