// What a car pays at this Night city station, by lane level.
(import 'economy.libsonnet').asset('NightCity', 'TireChangeStation', 'Revenue')
