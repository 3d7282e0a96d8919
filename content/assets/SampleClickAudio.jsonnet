local a = import 'asset.libsonnet';
a.asset('BriskTools.AudioManager.AudioData', { audioClip: { '$asset': 'ClickSound' }, channel: 'SFX' })
