// The tire sample's customer: a clean sedan that only wants its tires pumped.
(import 'cars.libsonnet').customer('TireSampleCar', 'Sedan', '#3d8be0', 'Model2', washing=false)
