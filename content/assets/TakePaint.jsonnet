// The TakePaint sound effect.
(import 'audio.libsonnet').sound('PopSound')
