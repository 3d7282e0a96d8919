// A customer car: the pickup, its near wheels changed on a lift.
(import 'cars.libsonnet').customer('CarPickupOnLift', 'Pickup', '#f2c14e', 'Model3', tireChange=true)
