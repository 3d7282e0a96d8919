// The UseBin sound effect.
(import 'audio.libsonnet').sound('ClunkSound', volume=0.8)
