// "Perfect!" pops up over the fill gauge, rises a little and shrinks away.
local key(t, v) = { time: t, value: v, inTangent: 0, outTangent: 0 };
local pop = [key(0, 0), key(0.18, 1.25), key(0.3, 1), key(0.85, 1), key(1.05, 0)];
{
  type: 'Engine.AnimatorController',
  fields: {
    parameters: [{ name: 'Perfect', type: 'Trigger' }],
    clips: [
      { name: 'Rest', loop: true, curves: [] },
      {
        name: 'Perfect',
        loop: false,
        curves: [
          { path: 'Label', channel: 'Scale', x: { keys: pop }, y: { keys: pop }, z: { keys: pop } },
          { path: 'Label', channel: 'Position', y: { keys: [key(0, 0), key(0.3, 0.08), key(1.05, 0.18)] } },
        ],
      },
    ],
    states: [
      { name: 'Rest', clip: 'Rest' },
      { name: 'Perfect', clip: 'Perfect', transitions: [{ to: 'Rest', hasExitTime: true, exitTime: 1, duration: 0 }] },
    ],
    anyStateTransitions: [
      { to: 'Perfect', conditions: [{ parameter: 'Perfect', mode: 'If' }], duration: 0, canTransitionToSelf: true },
    ],
    defaultState: 'Rest',
  },
}
