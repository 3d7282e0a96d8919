// The bottom lane of this Snow pass station, on sale once the top lane runs.
(import 'economy.libsonnet').asset('SnowPass', 'WashingStation', 'BottomLanePrice')
