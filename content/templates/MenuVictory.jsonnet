// The victory card; its button hides it.
(import 'generic_screens.libsonnet').victory()
