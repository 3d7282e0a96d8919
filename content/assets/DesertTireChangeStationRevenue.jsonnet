// What a car pays at a lane of this Desert station, by the lane's revenue level.
(import 'economy.libsonnet').asset('Desert', 'TireChangeStation', 'Revenue')
