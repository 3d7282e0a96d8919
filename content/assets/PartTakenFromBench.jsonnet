// The PartTakenFromBench sound effect.
(import 'audio.libsonnet').sound('PopSound')
