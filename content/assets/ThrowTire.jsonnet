// The ThrowTire sound effect: an old tire landing in the bin.
(import 'audio.libsonnet').placed('ClunkSound')
