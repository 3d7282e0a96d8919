// The TakeSponge sound effect.
(import 'audio.libsonnet').placed('PopSound')
