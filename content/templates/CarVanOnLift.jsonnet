// A customer car: the van, its near wheels changed on a lift.
(import 'cars.libsonnet').customer('CarVanOnLift', 'Van', '#5fbf7a', 'Model4', tireChange=true)
