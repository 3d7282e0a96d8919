// The Worker sound effect.
(import 'audio.libsonnet').placed('SparkleSound', volume=0.45)
