// The FootSteps sound effect.
(import 'audio.libsonnet').placed('StepSound', volume=0.3)
