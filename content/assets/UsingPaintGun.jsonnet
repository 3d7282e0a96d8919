// The UsingPaintGun sound effect.
(import 'audio.libsonnet').placed('SpraySound')
