// The screens' button, for code that makes one.
local sc = import 'screens.libsonnet';
local t = import 'tweens.libsonnet';
t.menuButton('MenuButton', 'OK', [0.5, 0.5], [0, 0], sc.palette.green)
