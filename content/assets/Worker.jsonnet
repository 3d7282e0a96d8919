// The Worker sound effect.
(import 'audio.libsonnet').sound('SparkleSound', volume=0.45)
