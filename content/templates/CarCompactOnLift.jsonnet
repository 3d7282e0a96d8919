// A customer car: the compact, its near wheels changed on a lift.
(import 'cars.libsonnet').customer('CarCompactOnLift', 'Compact', '#e84c3d', 'Model1', tireChange=true)
