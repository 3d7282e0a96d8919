// A customer car: the van.
(import 'cars.libsonnet').customer('CarVan', 'Van', '#5fbf7a', 'Model4')
