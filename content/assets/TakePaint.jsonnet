// The TakePaint sound effect.
(import 'audio.libsonnet').placed('PopSound')
