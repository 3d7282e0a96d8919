// A worker's run: legs swing against each other and each arm against its
// leg, and the body bobs at every step. Paths are below the rig's object.
local stride = 0.8;  // seconds for a left and a right step
local swing(path, degrees) = {
  path: path,
  channel: 'Rotation',
  x: { keys: [
    { time: 0, value: degrees },
    { time: stride / 2, value: -degrees },
    { time: stride, value: degrees },
  ] },
};
local bob = {
  path: '',
  channel: 'Position',
  y: { keys: [
    { time: t * stride / 4, value: if t % 2 == 1 then 0.07 else 0 }
    for t in std.range(0, 4)
  ] },
};

{
  type: 'Engine.AnimatorController',
  fields: {
    clips: [{
      name: 'Run',
      length: stride,
      curves: [swing('HipL', 38), swing('HipR', -38), swing('ShoulderL', -48), swing('ShoulderR', 48), bob],
    }],
    states: [{ name: 'Run', clip: 'Run' }],
  },
}
