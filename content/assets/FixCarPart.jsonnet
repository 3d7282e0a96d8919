// The FixCarPart sound effect.
(import 'audio.libsonnet').placed('RatchetSound')
