// The tap-to-start screen, made afresh at each show, so every show waits for a tap.
(import 'generic_screens.libsonnet').start()
