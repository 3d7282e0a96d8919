// The UsingWaterGun sound effect.
(import 'audio.libsonnet').sound('SplashSound', volume=0.8)
