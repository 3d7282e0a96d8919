// The FixCarPart sound effect.
(import 'audio.libsonnet').sound('RatchetSound')
