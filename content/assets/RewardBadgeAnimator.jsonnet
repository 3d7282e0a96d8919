// Bounces the reward badge in on "Enter" and shrinks it away on "Exit".
local scale(keys) = { path: 'Body/Badge', channel: 'Scale', x: { keys: keys }, y: { keys: keys } };
local key(t, v) = { time: t, value: v, inTangent: 0, outTangent: 0 };
{
  type: 'Engine.AnimatorController',
  fields: {
    parameters: [{ name: 'Enter', type: 'Trigger' }, { name: 'Exit', type: 'Trigger' }],
    clips: [
      { name: 'Rest', loop: true, curves: [] },
      { name: 'Enter', loop: false, curves: [scale([key(0, 0), key(0.25, 1.15), key(0.45, 1)])] },
      { name: 'Exit', loop: false, curves: [scale([key(0, 1), key(0.1, 1.1), key(0.3, 0)])] },
    ],
    states: [
      { name: 'Rest', clip: 'Rest' },
      { name: 'Enter', clip: 'Enter', transitions: [{ to: 'Rest', hasExitTime: true, exitTime: 1, duration: 0 }] },
      { name: 'Exit', clip: 'Exit' },
    ],
    anyStateTransitions: [
      { to: 'Enter', conditions: [{ parameter: 'Enter', mode: 'If' }], duration: 0, canTransitionToSelf: true },
      { to: 'Exit', conditions: [{ parameter: 'Exit', mode: 'If' }], duration: 0, canTransitionToSelf: true },
    ],
    defaultState: 'Rest',
  },
}
