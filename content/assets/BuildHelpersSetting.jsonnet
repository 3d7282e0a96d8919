// The build's platform, type and version, read before the first scene.
local a = import 'asset.libsonnet';

a.asset('BriskTools.Core.BuildHelpers.BuildSetting', {
  platform: 'Android',
  buildType: 'Development',
  versionNumber: '0.1.0',
  buildNumber: '1',
})
