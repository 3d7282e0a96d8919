// The TakePump sound effect.
(import 'audio.libsonnet').placed('ClunkSound', volume=0.7)
