// The DetachCarPart sound effect.
(import 'audio.libsonnet').sound('ClunkSound')
