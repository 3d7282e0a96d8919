// The top lane of this Snow pass station, the first side lane on sale.
(import 'economy.libsonnet').asset('SnowPass', 'FuelStation', 'TopLanePrice')
