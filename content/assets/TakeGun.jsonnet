// The TakeGun sound effect.
(import 'audio.libsonnet').sound('PopSound')
