// The UsingWaterGun sound effect.
(import 'audio.libsonnet').placed('SplashSound', volume=0.8, loop=true)
