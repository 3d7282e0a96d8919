// The TakeCarPart sound effect.
(import 'audio.libsonnet').placed('PopSound')
