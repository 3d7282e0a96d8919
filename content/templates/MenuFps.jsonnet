// The frame-rate pill, above the sample's buttons.
(import 'generic_screens.libsonnet').fps()
