// What a car pays at the Meadow gate, at every level of the gate lane.
(import 'economy.libsonnet').asset('Meadow', 'Gate', 'Fee')
