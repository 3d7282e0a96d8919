// How the characters idle and run.
(import 'characters.libsonnet').motion()
