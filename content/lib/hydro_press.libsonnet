// The hydraulic press: a bench with a bottle jack resting on it, the press's
// state for a character, and a motion in which the figure walks with its
// arms held up over its head while "HoldUp" is on.
local ch = import 'characters.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

local ref(id) = { '$ref': id };

{
  colors:: { jack: '#d63a5a', steel: '#c7ccd6', table: '#8a6a4f' },

  // The characters' motion with two more states, standing and running with
  // the arms up, entered while "HoldUp" is on.
  motion()::
    local base = ch.motion();
    local arms(degrees, length) = [
      { path: 'Figure/' + a, channel: 'Rotation', x: { keys: [{ time: 0, value: degrees }, { time: length, value: degrees }] } }
      for a in ['ArmL', 'ArmR']
    ];
    local run = [c for c in base.fields.clips if c.name == 'Run'][0];
    local into(state, to) = { to: to, duration: 0.12, conditions: [{ parameter: 'HoldUp', mode: 'If' }] };
    base {
      fields+: {
        parameters+: [{ name: 'HoldUp', type: 'Bool' }],
        clips+: [
          { name: 'HoldIdle', length: 0.5, curves: arms(-170, 0.5) },
          run { name: 'HoldRun', curves: [c for c in run.curves if !std.member(['Figure/ArmL', 'Figure/ArmR'], c.path)] + arms(-165, run.length) },
        ],
        states: [
          if st.name == 'Idle' then st { transitions: [into(st, 'HoldIdle')] + st.transitions }
          else if st.name == 'Run' then st { transitions: [into(st, 'HoldRun')] + st.transitions }
          else st
          for st in base.fields.states
        ] + [
          {
            name: 'HoldIdle',
            clip: 'HoldIdle',
            transitions: [
              { to: 'Idle', duration: 0.15, conditions: [{ parameter: 'HoldUp', mode: 'IfNot' }] },
              { to: 'HoldRun', duration: 0.12, conditions: [{ parameter: 'Run', mode: 'If' }] },
            ],
          },
          {
            name: 'HoldRun',
            clip: 'HoldRun',
            speed: 1.15,
            speedParameter: 'RunSpeed',
            transitions: [
              { to: 'Run', duration: 0.15, conditions: [{ parameter: 'HoldUp', mode: 'IfNot' }] },
              { to: 'HoldIdle', duration: 0.18, conditions: [{ parameter: 'Run', mode: 'IfNot' }] },
            ],
          },
        ],
      },
    },

  // The press's state for the character of id `id`, holding the press at its hold point.
  state(id):: { type: 'Garage.CharacterStates.HydroPressState', fields: { _handHoldTransform: ref(id + 'PressHold') } },
  // The hold point over the figure's head, among the model's children.
  hold(id):: s.object('PressHold', id=id + 'PressHold', position=[0, 2.05, 0.05]),

  // The bottle jack itself, its base at its origin.
  jack(name, id, position):: s.object(name, id=id, position=position, children=[
    p.box('Foot', [0.44, 0.08, 0.36], $.colors.steel, position=[0, 0.04, 0], radius=0.03),
    p.cylinder('Barrel', 0.15, 0.42, $.colors.jack, position=[0, 0.29, 0], segments=18),
    p.cylinder('Ram', 0.08, 0.2, $.colors.steel, position=[0, 0.6, 0], segments=14),
    p.cylinder('Saddle', 0.12, 0.05, '#2b2d33', position=[0, 0.72, 0], segments=14),
    p.box('Lever', [0.05, 0.05, 0.46], '#2b2d33', position=[0.18, 0.18, 0.2], radius=0.02),
  ]),

  // A work table with the jack on it, and its volume in front.
  bench(position, id='pressBench', name='HydroPressToolBench', size=[1.8, 2, 1.8])::
    s.object(name, id=id, position=position, components=[
      { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: size, center: [0, 1, 0] } },
      { type: 'Garage.Tools.HydroPressBench', fields: {
        _trigger: ref(id),
        _interactionTarget: ref(id + 'Target'),
        _visualTool: ref(id + 'Jack'),
        _audioObject: ref(id + 'Sound'),
      } },
    ], children=[
      s.object('Target', id=id + 'Target'),
      p.mesh('Marker', 'Cylinder', { radius: size[0] / 2 - 0.1, height: 0.02, segments: 24, color: '#f4f1e8' }, [0, 0.01, 0], castShadows=false),
      p.box('Table', [1.4, 0.72, 0.8], $.colors.table, position=[0, 0.36, -0.55], radius=0.08),
      p.box('Top', [1.5, 0.08, 0.9], '#6b5140', position=[0, 0.76, -0.55], radius=0.03),
      $.jack('Jack', id + 'Jack', [0.1, 0.8, -0.55]),
      p.box('Toolbox', [0.4, 0.22, 0.24], '#3d8be0', position=[-0.45, 0.91, -0.6], radius=0.04),
      s.object('Sound', id=id + 'Sound', components=[
        (import 'audio.libsonnet').source,
        { type: 'BriskTools.AudioManager.AudioObject', fields: { currentAudioData: { '$asset': 'TakeCarPart' } } },
      ]),
    ]),

  // Gives a character (made by characters.libsonnet) the motion asset `motion`.
  withMotion(character, motion):: character {
    children: [
      if c.name == 'Model' then c {
        components: [
          if comp.type == 'Engine.Animator' then comp { fields+: { controller: { '$asset': motion } } } else comp
          for comp in c.components
        ],
      } else c
      for c in super.children
    ],
  },
}
