// The test card: a level caption and a NEXT button.
(import 'generic_screens.libsonnet').test()
