// The UseMoney sound effect.
(import 'audio.libsonnet').sound('CoinSound', volume=0.4)
