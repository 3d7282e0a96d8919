// The TakeGun sound effect.
(import 'audio.libsonnet').placed('PopSound')
