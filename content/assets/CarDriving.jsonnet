// The CarDriving sound effect.
(import 'audio.libsonnet').placed('EngineSound', volume=0.3, loop=true)
