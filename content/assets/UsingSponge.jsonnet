// The UsingSponge sound effect.
(import 'audio.libsonnet').sound('SquishSound')
