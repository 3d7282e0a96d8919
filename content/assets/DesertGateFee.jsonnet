// What a car pays at the Desert gate, at every level of the gate lane.
(import 'economy.libsonnet').asset('Desert', 'Gate', 'Fee')
