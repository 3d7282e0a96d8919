// A customer car: the compact.
(import 'cars.libsonnet').customer('CarCompact', 'Compact', '#e84c3d', 'Model1')
