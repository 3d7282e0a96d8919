// The ToolFinished sound effect.
(import 'audio.libsonnet').sound('SparkleSound')
