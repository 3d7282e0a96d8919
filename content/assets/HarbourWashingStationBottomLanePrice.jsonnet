// What opens this Harbour station's bottom lane.
(import 'economy.libsonnet').asset('Harbour', 'WashingStation', 'BottomLanePrice')
