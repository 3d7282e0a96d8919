// The CarStarting sound effect.
(import 'audio.libsonnet').placed('StarterSound', volume=0.4)
