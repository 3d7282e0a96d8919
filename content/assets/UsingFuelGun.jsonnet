// The UsingFuelGun sound effect.
(import 'audio.libsonnet').sound('GlugSound')
