// The CarDriving sound effect.
(import 'audio.libsonnet').sound('EngineSound', volume=0.5, loop=true)
