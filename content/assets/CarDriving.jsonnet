// The CarDriving sound effect.
(import 'audio.libsonnet').sound('EngineSound', volume=0.3, loop=true)
