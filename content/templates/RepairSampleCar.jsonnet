// The repair sample's customer: a clean compact, as cars reach the repair
// station once washed.
(import 'cars.libsonnet').customer('RepairSampleCar', 'Compact', '#3d8be0', 'Model1', washing=false)
