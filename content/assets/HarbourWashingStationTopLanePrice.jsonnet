// What opens this Harbour station's top lane.
(import 'economy.libsonnet').asset('Harbour', 'WashingStation', 'TopLanePrice')
