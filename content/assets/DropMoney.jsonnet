// The DropMoney sound effect.
(import 'audio.libsonnet').placed('CoinSound', volume=0.45)
