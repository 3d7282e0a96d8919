// The DetachCarPart sound effect.
(import 'audio.libsonnet').placed('ClunkSound')
