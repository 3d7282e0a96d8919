// What a car pays at the Harbour gate, at every level of the gate lane.
(import 'economy.libsonnet').asset('Harbour', 'Gate', 'Fee')
