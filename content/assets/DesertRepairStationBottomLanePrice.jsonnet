// The bottom lane of this Desert station, on sale once the top lane runs.
(import 'economy.libsonnet').asset('Desert', 'RepairStation', 'BottomLanePrice')
