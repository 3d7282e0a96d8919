// The TakePump sound effect.
(import 'audio.libsonnet').sound('ClunkSound', volume=0.7)
