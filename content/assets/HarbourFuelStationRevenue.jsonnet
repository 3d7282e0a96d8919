// What a car pays at this Harbour station, by lane level.
(import 'economy.libsonnet').asset('Harbour', 'FuelStation', 'Revenue')
