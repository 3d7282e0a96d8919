// The level caption and progress bar at the top, between the screens
// sample's title and its settings gear.
(import 'generic_screens.libsonnet').levelProgress(pos=[140, -110], size=[360, 130])
