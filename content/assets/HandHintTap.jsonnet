// The hand hint tapping: it dips towards the gauge and springs back, over
// and over, while its gauge is up.
local key(t, v) = { time: t, value: v, inTangent: 0, outTangent: 0 };
local press(from, to) = [key(0, from), key(0.22, to), key(0.34, to), key(0.7, from), key(0.9, from)];
{
  type: 'Engine.AnimatorController',
  fields: {
    clips: [{
      name: 'Tap',
      loop: true,
      curves: [
        { path: 'Icon', channel: 'Position', x: { keys: press(0, -0.06) }, y: { keys: press(0, 0.1) } },
        { path: 'Icon', channel: 'Scale', x: { keys: press(1, 0.86) }, y: { keys: press(1, 0.86) } },
      ],
    }],
    states: [{ name: 'Tap', clip: 'Tap' }],
    defaultState: 'Tap',
  },
}
