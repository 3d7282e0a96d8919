// The CarWaiting sound effect.
(import 'audio.libsonnet').placed('HornSound', volume=0.7)
