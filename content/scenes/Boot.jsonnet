// The first scene of every run.
local s = import 'scene.libsonnet';

s.scene([
  s.object('Boot'),
])
