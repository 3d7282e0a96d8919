// The CarStopping sound effect.
(import 'audio.libsonnet').sound('BrakeSound', volume=0.35)
