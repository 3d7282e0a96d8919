// The UnlockZoneLevelUp sound effect.
(import 'audio.libsonnet').sound('LevelUpSound')
