// The CarWaiting sound effect.
(import 'audio.libsonnet').sound('HornSound', volume=0.7)
