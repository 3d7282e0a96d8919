// The pop the toolkit sample plays on a tap.
local a = import 'asset.libsonnet';

a.asset('BriskTools.AudioManager.AudioData', {
  audioClip: { '$asset': 'PopSound' },
  channel: 'SFX',
  volume: 0.8,
})
