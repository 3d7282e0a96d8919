// The PumpAir sound effect: one stroke of the tire pump.
(import 'audio.libsonnet').placed('PumpStrokeSound', volume=0.8)
