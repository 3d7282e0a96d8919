// The overlay while a world is played, with its worlds button.
local w = import 'worlds.libsonnet';
w.inGameMenu()
