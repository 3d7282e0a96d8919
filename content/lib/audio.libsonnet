// Sound assets: what the audio manager plays by name, and the players that
// objects carry for their own sounds.
local s = import 'scene.libsonnet';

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

  // A player of the sound asset `data` on an object of its own, partly
  // placed: heard louder near the camera, never silent far from it.
  player(name, data, id=null):: s.object(name, id=id, components=[
    { type: 'Engine.AudioSource', fields: { spatialBlend: 0.6 } },
    { type: 'BriskTools.AudioManager.AudioObject', fields: { currentAudioData: { '$asset': data } } },
  ]),
}
