// The TireFull sound effect: a tire reaches its full size.
(import 'audio.libsonnet').placed('TireFullSound')
