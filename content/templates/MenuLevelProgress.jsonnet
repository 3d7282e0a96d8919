// The level caption and progress bar along the top.
(import 'generic_screens.libsonnet').levelProgress()
