// What a car pays at a lane of this Meadow station, by the lane's revenue level.
(import 'economy.libsonnet').asset('Meadow', 'TireInflatingStation', 'Revenue')
