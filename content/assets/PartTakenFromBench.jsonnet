// The PartTakenFromBench sound effect.
(import 'audio.libsonnet').placed('PopSound')
