// The FootSteps sound effect.
(import 'audio.libsonnet').sound('StepSound', volume=0.3)
