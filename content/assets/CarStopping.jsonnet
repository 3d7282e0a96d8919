// The CarStopping sound effect.
(import 'audio.libsonnet').placed('BrakeSound', volume=0.35)
