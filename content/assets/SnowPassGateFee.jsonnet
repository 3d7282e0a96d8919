// What a car pays at the Snow pass gate, at every level of the gate lane.
(import 'economy.libsonnet').asset('SnowPass', 'Gate', 'Fee')
