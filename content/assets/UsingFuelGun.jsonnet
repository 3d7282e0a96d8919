// The UsingFuelGun sound effect.
(import 'audio.libsonnet').placed('GlugSound')
