// The UsingSponge sound effect.
(import 'audio.libsonnet').placed('SquishSound')
