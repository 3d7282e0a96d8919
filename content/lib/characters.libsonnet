// Characters: a toy-like figure (round head, rounded body, swinging arms and
// legs) with an animator that idles and runs, and the player built on it.
//
// A character's root carries its controller, its mover and its one collider;
// the state machine and every state share the child "States"; the animator
// is on the child "Model", the visible figure that the states turn.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

{
  looks:: {
    player: { shirt: '#f2c14e', trousers: '#3d5a80', skin: '#f3c9a0', hair: '#5a3b2a', cap: '#e5645b' },
    worker: { shirt: '#3d8be0', trousers: '#33415c', skin: '#e8b48a', hair: '#2b2d33', cap: '#f4f1e8' },
  },

  // The animator's controller: "Run" (bool) switches between idle and run,
  // "RunSpeed" (the stick's tilt, or the worker's pace) sets the run's pace.
  motion(stride=0.62)::
    local swing(path, degrees, period, phase=0) = {
      path: path,
      channel: 'Rotation',
      x: { keys: [
        { time: 0, value: degrees * (if phase == 0 then 1 else -1) },
        { time: period / 2, value: -degrees * (if phase == 0 then 1 else -1) },
        { time: period, value: degrees * (if phase == 0 then 1 else -1) },
      ] },
    };
    local bob(path, height, period, steps) = {
      path: path,
      channel: 'Position',
      y: { keys: [
        { time: t * period / (2 * steps), value: if t % 2 == 1 then height else 0 }
        for t in std.range(0, 2 * steps)
      ] },
    };
    {
      type: 'Engine.AnimatorController',
      fields: {
        parameters: [
          { name: 'Run', type: 'Bool' },
          { name: 'RunSpeed', type: 'Float', defaultFloat: 1 },
          { name: 'SpeedBonus', type: 'Bool' },
          { name: 'SpeedBonusRatio', type: 'Float' },
        ],
        clips: [
          {
            name: 'Idle',
            length: 2.4,
            curves: [
              bob('Figure', 0.025, 2.4, 1),
              swing('Figure/ArmL', 4, 2.4),
              swing('Figure/ArmR', -4, 2.4),
              { path: 'Figure/Head', channel: 'Rotation', z: { keys: [
                { time: 0, value: -3 },
                { time: 1.2, value: 3 },
                { time: 2.4, value: -3 },
              ] } },
            ],
          },
          {
            name: 'Run',
            length: stride,
            curves: [
              swing('Figure/LegL', 40, stride),
              swing('Figure/LegR', -40, stride),
              swing('Figure/ArmL', -50, stride),
              swing('Figure/ArmR', 50, stride),
              bob('Figure', 0.09, stride, 2),
              // Leaning into the run.
              { path: 'Figure', channel: 'Rotation', x: { keys: [{ time: 0, value: 9 }, { time: stride, value: 9 }] } },
            ],
          },
        ],
        states: [
          {
            name: 'Idle',
            clip: 'Idle',
            transitions: [{ to: 'Run', duration: 0.12, conditions: [{ parameter: 'Run', mode: 'If' }] }],
          },
          {
            name: 'Run',
            clip: 'Run',
            speed: 1.15,
            speedParameter: 'RunSpeed',
            transitions: [{ to: 'Idle', duration: 0.18, conditions: [{ parameter: 'Run', mode: 'IfNot' }] }],
          },
        ],
        defaultState: 'Idle',
      },
    },

  // The visible figure facing +Z, about 1.7 tall, its feet at the object's
  // origin. Arms and legs hang from pivots at the shoulders and hips.
  figure(look)::
    local limb(n, at, size, color) =
      s.object(n, position=at, children=[
        p.box('Limb', size, color, position=[0, -size[1] / 2 + 0.05, 0], radius=std.min(size[0], size[2]) * 0.45),
      ]);
    local arm(n, x) =
      s.object(n, position=[x, 1.22, 0], children=[
        p.box('Sleeve', [0.17, 0.3, 0.19], look.shirt, position=[0, -0.1, 0], radius=0.08),
        p.box('Arm', [0.14, 0.34, 0.15], look.skin, position=[0, -0.34, 0], radius=0.065),
        p.sphere('Hand', 0.09, look.skin, position=[0, -0.53, 0.01], segments=10),
      ]);
    s.object('Figure', children=[
      limb('LegL', [0.12, 0.7, 0], [0.2, 0.66, 0.22], look.trousers) + { children+: [
        p.box('Shoe', [0.22, 0.12, 0.32], '#2b2d33', position=[0, -0.6, 0.05], radius=0.05),
      ] },
      limb('LegR', [-0.12, 0.7, 0], [0.2, 0.66, 0.22], look.trousers) + { children+: [
        p.box('Shoe', [0.22, 0.12, 0.32], '#2b2d33', position=[0, -0.6, 0.05], radius=0.05),
      ] },
      p.box('Hips', [0.48, 0.2, 0.3], look.trousers, position=[0, 0.76, 0], radius=0.09),
      p.box('Body', [0.54, 0.52, 0.36], look.shirt, position=[0, 1.03, 0], radius=0.16),
      arm('ArmL', 0.34),
      arm('ArmR', -0.34),
      s.object('Head', position=[0, 1.33, 0], children=[
        p.sphere('Face', 0.27, look.skin, position=[0, 0.22, 0], segments=18),
        p.mesh('Hair', 'Sphere', { radius: 0.275, segments: 14, color: look.hair }, [0, 0.24, -0.05]),
        p.cylinder('Cap', 0.285, 0.14, look.cap, position=[0, 0.45, -0.01], segments=18),
        p.box('Peak', [0.32, 0.05, 0.22], look.cap, position=[0, 0.4, 0.25], radius=0.02),
        p.sphere('EyeL', 0.04, p.palette.eye, position=[0.09, 0.25, 0.25], segments=8),
        p.sphere('EyeR', 0.04, p.palette.eye, position=[-0.09, 0.25, 0.25], segments=8),
        p.sphere('Nose', 0.045, '#eab38b', position=[0, 0.18, 0.27], segments=8),
      ]),
    ]),

  // The model child: animator, its wrapper and the figure.
  model(look, controller)::
    s.object('Model', components=[
      { type: 'Engine.Animator', fields: { controller: { '$asset': controller } } },
      { type: 'BriskTools.CharacterController.Scripts.Runtime.CharacterAnimator' },
    ], children=[$.figure(look)]),

  // The player: he walks with the stick `joystick` (an id), collects money
  // and pays zones from his account. id names his root.
  player(name='Player',
         position=[0, 0, 0],
         joystick='joystick',
         id='player',
         look=$.looks.player,
         controller='CharacterMotion',
         speed=6,
         turnSpeed=12,
         footsteps='FootSteps',
         moneyAudio='UseMoney',
         extraStates=[],
         controllerFields={})::
    local states = id + 'States';
    local steps = id + 'Steps';
    s.object(name, id=id, position=position, components=[
      { type: 'Engine.CharacterMover', fields: { radius: 0.35, height: 1.7 } },
      {
        type: 'Garage.CharacterMover',
        fields: { _audioObject: { '$ref': steps } },
      },
      {
        type: 'Garage.PlayerController',
        fields: {
          _characterStateManager: { '$ref': states },
          _speed: speed,
          _turnSpeed: turnSpeed,
          _canChangeLane: true,
          _joystick: { '$ref': joystick },
          _useMoneyAudio: { '$asset': moneyAudio },
        } + controllerFields,
      },
    ], children=[
      s.object('States', id=states, components=[
        {
          type: 'BriskTools.CharacterController.Scripts.Runtime.CharacterStateManager',
          // The first state of the object: the empty-handed one.
          fields: { currentState: { '$ref': states } },
        },
        { type: 'Garage.CharacterStates.NoToolState' },
      ] + extraStates),
      $.model(look, controller),
      s.object('Footsteps', id=steps, components=[
        { type: 'Engine.AudioSource' },
        { type: 'BriskTools.AudioManager.AudioObject', fields: { currentAudioData: { '$asset': footsteps } } },
      ]),
      // A soft round shadow under his feet, so he reads as standing on the ground.
      p.mesh('Shadow',
             'Cylinder',
             { radius: 0.42, height: 0.01, segments: 20, color: '#5f9f48' },
             [0, 0.012, 0],
             castShadows=false),
    ]),
}
