// Sound assets: what the audio manager plays by name.
{
  // A sound effect or tune that plays one clip, e.g. sound('CoinSound').
  sound(clip, channel='SFX', volume=1, loop=false, spatialBlend=0):: {
    type: 'BriskTools.AudioManager.AudioData',
    fields: {
      audioClip: { '$asset': clip },
      channel: channel,
      volume: volume,
      loop: loop,
      spatialBlend: spatialBlend,
    },
  },
}
