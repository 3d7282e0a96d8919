// A customer car: the sedan, its near wheels changed on a lift.
(import 'cars.libsonnet').customer('CarSedanOnLift', 'Sedan', '#3d8be0', 'Model2', tireChange=true)
