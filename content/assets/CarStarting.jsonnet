// The CarStarting sound effect.
(import 'audio.libsonnet').sound('StarterSound', volume=0.4)
