// What a car pays at a lane of this Snow pass station, by the lane's revenue level.
(import 'economy.libsonnet').asset('SnowPass', 'TireChangeStation', 'Revenue')
