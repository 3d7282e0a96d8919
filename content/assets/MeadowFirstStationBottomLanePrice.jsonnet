// The bottom lane of this Meadow station, on sale once the top lane runs.
(import 'economy.libsonnet').asset('Meadow', 'FirstStation', 'BottomLanePrice')
