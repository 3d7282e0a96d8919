// The first scene of every run.
local s = import 'scene.libsonnet';

s.scene([
  s.object('Boot'),
  s.object('RemoteConfigMaster', components=[
    { type: 'BriskTools.RemoteConfigs.RemoteConfigMaster', fields: { initializeAtStart: true } },
  ]),
])
