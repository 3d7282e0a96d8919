// The top lane of this Meadow station, the first side lane on sale.
(import 'economy.libsonnet').asset('Meadow', 'TireInflatingStation', 'TopLanePrice')
