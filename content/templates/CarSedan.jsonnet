// A customer car: the sedan.
(import 'cars.libsonnet').customer('CarSedan', 'Sedan', '#3d8be0', 'Model2')
