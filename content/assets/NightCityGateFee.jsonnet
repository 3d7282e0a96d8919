// What a car pays at the Night city gate, at every level of the gate lane.
(import 'economy.libsonnet').asset('NightCity', 'Gate', 'Fee')
