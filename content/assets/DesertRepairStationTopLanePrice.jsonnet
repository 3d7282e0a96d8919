// The top lane of this Desert station, the first side lane on sale.
(import 'economy.libsonnet').asset('Desert', 'RepairStation', 'TopLanePrice')
