// The background tune.
(import 'audio.libsonnet').sound('IntroSound', channel='Music', volume=0.45, loop=true)
