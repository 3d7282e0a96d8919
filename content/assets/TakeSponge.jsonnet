// The TakeSponge sound effect.
(import 'audio.libsonnet').sound('PopSound')
