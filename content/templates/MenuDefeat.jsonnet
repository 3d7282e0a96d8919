// The defeat card; its button hides it.
(import 'generic_screens.libsonnet').defeat()
