// The UsingPaintGun sound effect.
(import 'audio.libsonnet').sound('SpraySound')
