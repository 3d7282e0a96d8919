// The UseBin sound effect.
(import 'audio.libsonnet').placed('ClunkSound', volume=0.8)
