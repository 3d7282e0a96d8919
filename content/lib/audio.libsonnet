// Sound assets: what the audio manager plays by name, and the players that
// objects carry for their own sounds.
local s = import 'scene.libsonnet';

{
  // A sound effect or tune that plays one clip, flat, e.g. sound('CoinSound'):
  // what the audio manager plays for the whole scene.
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

  // A sound effect that a car, lane, tool or worker plays where it is: partly
  // placed, heard louder near the camera and from its side, never silent far
  // from it. A play takes its blend from the asset.
  placed(clip, volume=1, loop=false):: self.sound(clip, volume=volume, loop=loop, spatialBlend=0.6),

  // The source of a player of placed sounds: as loud as near the camera up to
  // the distance at which the camera follows the player, softer beyond.
  source:: { type: 'Engine.AudioSource', fields: { minDistance: 14 } },

  // A player of the sound asset `data` (made by placed()) on an object of its own.
  player(name, data, id=null):: s.object(name, id=id, components=[
    $.source,
    { type: 'BriskTools.AudioManager.AudioObject', fields: { currentAudioData: { '$asset': data } } },
  ]),
}
