// The TakeCarPart sound effect.
(import 'audio.libsonnet').sound('PopSound')
