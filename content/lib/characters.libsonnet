// Characters: a toy-like figure (round head, rounded body, swinging arms and
// legs) with an animator that idles and runs, and the player built on it.
//
// A character's root carries its controller, its mover and its one collider;
// the state machine and every state share the child "States"; the animator
// is on the child "Model", the visible figure that the states turn.
local g = import 'gauges.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

{
  looks:: {
    player: { shirt: '#f2c14e', trousers: '#3d5a80', skin: '#f3c9a0', hair: '#5a3b2a', cap: '#e5645b' },
    worker: { shirt: '#3d8be0', trousers: '#33415c', skin: '#e8b48a', hair: '#2b2d33', cap: '#f4f1e8' },
  },

  // The animator's controller: "Run" (bool) switches between idle and run,
  // "RunSpeed" (the stick's tilt, or the worker's pace) sets the run's pace.
  motion(stride=0.5)::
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
        p.mesh('Hair', 'Sphere', { radius: 0.275, segments: 14, color: look.hair }, [0, 0.23, -0.05]),
        p.mesh('Cap', 'Sphere', { radius: 0.3, segments: 16, color: look.cap }, [0, 0.33, -0.02]) + { scale: [1, 0.62, 1] },
        p.box('Peak', [0.34, 0.05, 0.2], look.cap, position=[0, 0.38, 0.27], radius=0.025),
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

  // A character: `movers` (its collider or agent, and its mover) and the
  // controller `controllerType` with `controllerFields` on the root; the
  // machine, then `states` (the first is the initial one) on "States"; the
  // figure on "Model", with `modelChildren` (what it carries); footsteps
  // on "Footsteps". id names the root.
  character(name,
            id,
            position,
            look,
            controllerType,
            controllerFields,
            movers,
            states,
            children=[],
            motion='CharacterMotion',
            footsteps='FootSteps',
            speed=5,
            turnSpeed=12,
            modelChildren=[])::
    assert turnSpeed > 0 : name + ': a character needs a turn speed above 0';
    local statesId = id + 'States';
    local steps = id + 'Steps';
    s.object(name, id=id, position=position, components=movers(steps) + [
      {
        type: controllerType,
        fields: { _characterStateManager: { '$ref': statesId }, _speed: speed, _turnSpeed: turnSpeed } + controllerFields,
      },
    ], children=[
      s.object('States', id=statesId, components=[
        {
          type: 'BriskTools.CharacterController.Scripts.Runtime.CharacterStateManager',
          // A reference to the object takes its first state.
          fields: { currentState: { '$ref': statesId } },
        },
      ] + states),
      $.model(look, motion) + { children+: modelChildren },
      s.object('Footsteps', id=steps, components=[
        { type: 'Engine.AudioSource' },
        { type: 'BriskTools.AudioManager.AudioObject', fields: { currentAudioData: { '$asset': footsteps } } },
      ]),
    ] + children),

  // The player: he walks with the stick `joystick` (an id) by capsule,
  // changes lanes, collects money and pays zones from his account. His
  // mini-game gauges float over his head, the rapid-tap bar beside it.
  player(name='Player',
         position=[0, 0, 0],
         joystick='joystick',
         id='player',
         look=$.looks.player,
         speed=6,
         moneyAudio='UseMoney',
         extraStates=[],
         controllerFields={},
         modelChildren=[],
         children=[])::
    $.character(name, id, position, look, 'Garage.PlayerController', {
      _canChangeLane: true,
      _joystick: { '$ref': joystick },
      _useMoneyAudio: { '$asset': moneyAudio },
      _interactionUI: { '$ref': id + 'Interaction' },
      _pressedInteractionUI: { '$ref': id + 'Pressed' },
      _spamInteractionUI: { '$ref': id + 'Taps' },
      _tapTimingInteractionUI: { '$ref': id + 'Ring' },
    } + controllerFields, function(steps) [
      // The capsule stands on the ground with the figure's feet.
      // The capsule stands on the ground with the figure's feet.
      { type: 'Engine.CharacterMover', fields: { radius: 0.35, height: 1.7, center: [0, 0.85, 0] } },
      { type: 'Garage.CharacterMover', fields: { _audioObject: { '$ref': steps } } },
    ], [{ type: 'Garage.CharacterStates.NoToolState' }] + extraStates, children=[
      g.interaction(id + 'ia', [0, 2.35, 0]) + { id: id + 'Interaction' },
      g.pressed(id + 'pr', [0, 2.35, 0]) + { id: id + 'Pressed' },
      g.bar(id + 'bar', [0.9, 1.6, 0]) + { id: id + 'Taps' },
      g.ring(id + 'ring', [0, 2.65, 0]) + { id: id + 'Ring' },
    ] + children, speed=speed, modelChildren=modelChildren),

  // A worker of type `controllerType` walking on the navigation mesh, who
  // rests at the seat `seat` and belongs to the lane `lane` (ids; the lane
  // may be left out).
  worker(name,
         id,
         position,
         seat,
         lane=null,
         controllerType='Garage.WorkerController',
         look=$.looks.worker,
         speed=4,
         extraStates=[],
         controllerFields={})::
    $.character(name, id, position, look, controllerType, {
      [if lane != null then '_defaultLane']: { '$ref': lane },
      _idleTarget: { '$ref': seat },
    } + controllerFields, function(steps) [
      // The body benches and cars feel.
      { type: 'Engine.CapsuleCollider', fields: { radius: 0.35, height: 1.7, center: [0, 0.85, 0] } },
      { type: 'Engine.NavMeshAgent', fields: { speed: speed, angularSpeed: 720, acceleration: 20 } },
      { type: 'Garage.AIMover', fields: { _audioObject: { '$ref': steps } } },
    ], [{ type: 'Garage.CharacterStates.NoToolWorkerState' }] + extraStates, speed=speed),
}
