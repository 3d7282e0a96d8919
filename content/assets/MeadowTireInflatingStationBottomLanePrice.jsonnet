// The bottom lane of this Meadow station, on sale once the top lane runs.
(import 'economy.libsonnet').asset('Meadow', 'TireInflatingStation', 'BottomLanePrice')
