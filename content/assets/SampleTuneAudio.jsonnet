local a = import 'asset.libsonnet';
a.asset('BriskTools.AudioManager.AudioData', { audioClip: { '$asset': 'SparkleSound' }, channel: 'Music' })
