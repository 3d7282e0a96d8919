// A customer car: the pickup.
(import 'cars.libsonnet').customer('CarPickup', 'Pickup', '#f2c14e', 'Model3')
