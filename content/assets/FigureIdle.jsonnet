// A figure standing by: a slow breath that lifts the body and swings the
// arms a touch. Paths are below the rig's object.
local breath = 2.4;  // seconds
local key(t, v) = { time: t, value: v };
local sway(path, degrees) = {
  path: path,
  channel: 'Rotation',
  z: { keys: [key(0, 0), key(breath / 2, degrees), key(breath, 0)] },
};
{
  type: 'Engine.AnimatorController',
  fields: {
    clips: [{
      name: 'Idle',
      length: breath,
      curves: [
        { path: '', channel: 'Position', y: { keys: [key(0, 0), key(breath / 2, 0.025), key(breath, 0)] } },
        sway('ShoulderL', 4),
        sway('ShoulderR', -4),
      ],
    }],
    states: [{ name: 'Idle', clip: 'Idle' }],
    defaultState: 'Idle',
  },
}
