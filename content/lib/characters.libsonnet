// Characters: a toy-like figure (round head, rounded body, swinging arms and
// legs) with an animator that idles and runs, and the player built on it.
//
// A character's root carries its controller, its mover and its one collider;
// the state machine and every state share the child "States"; the animator
// is on the child "Model", the visible figure that the states turn.
local au = import 'audio.libsonnet';
local fu = import 'fuel.libsonnet';
local g = import 'gauges.libsonnet';
local p = import 'props.libsonnet';
local repair = import 'repair.libsonnet';
local s = import 'scene.libsonnet';
local tc = import 'tire_change.libsonnet';
local tire = import 'tire_inflating.libsonnet';

{
  looks:: {
    player: { shirt: '#f2c14e', trousers: '#3d5a80', skin: '#f3c9a0', hair: '#5a3b2a', cap: '#e5645b' },
    worker: { shirt: '#3d8be0', trousers: '#33415c', skin: '#e8b48a', hair: '#2b2d33', cap: '#f4f1e8' },
  },

  // The animator's controller: "Run" (bool) switches between idle and run,
  // "RunSpeed" (the stick's tilt, or the worker's pace) sets the run's pace.
  // `figures` are the paths of the figures it moves, below the animator's
  // object: a worker with skins has one figure a skin.
  motion(stride=0.5, figures=['Figure'])::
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
          // The gate worker's pull on the barrier's lever.
          { name: 'Gate', type: 'Trigger' },
          // Bent over a tire pump, and each push on its handle.
          { name: 'Pumping', type: 'Bool' },
          { name: 'Pump', type: 'Bool' },
        ],
        clips: [
          {
            name: 'Idle',
            length: 2.4,
            curves: std.flattenArrays([[
              bob(f, 0.025, 2.4, 1),
              swing(f + '/ArmL', 4, 2.4),
              swing(f + '/ArmR', -4, 2.4),
              { path: f + '/Head', channel: 'Rotation', z: { keys: [
                { time: 0, value: -3 },
                { time: 1.2, value: 3 },
                { time: 2.4, value: -3 },
              ] } },
            ] for f in figures]),
          },
          {
            name: 'Run',
            length: stride,
            curves: std.flattenArrays([[
              swing(f + '/LegL', 40, stride),
              swing(f + '/LegR', -40, stride),
              swing(f + '/ArmL', -50, stride),
              swing(f + '/ArmR', 50, stride),
              bob(f, 0.09, stride, 2),
              // Leaning into the run.
              { path: f, channel: 'Rotation', x: { keys: [{ time: 0, value: 9 }, { time: stride, value: 9 }] } },
            ] for f in figures]),
          },
          $.pumpClip('Pumping', figures, -55, 0),
          $.pumpClip('Stroke', figures, -22, -0.1),
        ],
        states: [
          {
            name: 'Idle',
            clip: 'Idle',
            transitions: [
              { to: 'Pumping', duration: 0.1, conditions: [{ parameter: 'Pumping', mode: 'If' }] },
              { to: 'Run', duration: 0.12, conditions: [{ parameter: 'Run', mode: 'If' }] },
            ],
          },
          {
            name: 'Pumping',
            clip: 'Pumping',
            transitions: [
              { to: 'Stroke', duration: 0.05, conditions: [{ parameter: 'Pump', mode: 'If' }] },
              { to: 'Idle', duration: 0.15, conditions: [{ parameter: 'Pumping', mode: 'IfNot' }] },
            ],
          },
          {
            name: 'Stroke',
            clip: 'Stroke',
            transitions: [
              { to: 'Pumping', duration: 0.08, conditions: [{ parameter: 'Pump', mode: 'IfNot' }] },
              { to: 'Idle', duration: 0.15, conditions: [{ parameter: 'Pumping', mode: 'IfNot' }] },
            ],
          },
          {
            name: 'Run',
            clip: 'Run',
            speed: 1.15,
            speedParameter: 'RunSpeed',
            transitions: [
              { to: 'Pumping', duration: 0.1, conditions: [{ parameter: 'Pumping', mode: 'If' }] },
              { to: 'Idle', duration: 0.18, conditions: [{ parameter: 'Run', mode: 'IfNot' }] },
            ],
          },
        ],
        defaultState: 'Idle',
      },
    },

  // A held pose over a tire pump: both arms `arms` degrees forward on its
  // handle, the body bent over it and `drop` lower.
  pumpClip(name, figures, arms, drop):: {
    name: name,
    length: 0.2,
    curves: std.flattenArrays([[
      { path: f + '/ArmL', channel: 'Rotation', x: { keys: [{ time: 0, value: arms }, { time: 0.2, value: arms }] } },
      { path: f + '/ArmR', channel: 'Rotation', x: { keys: [{ time: 0, value: arms }, { time: 0.2, value: arms }] } },
      { path: f, channel: 'Rotation', x: { keys: [{ time: 0, value: 16 }, { time: 0.2, value: 16 }] } },
      { path: f, channel: 'Position', y: { keys: [{ time: 0, value: drop }, { time: 0.2, value: drop }] } },
    ] for f in figures]),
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
                                                                                  p.sphere('EyeL', 0.04, p.palette.eye, position=[0.09, 0.25, 0.25], segments=8),
                                                                                  p.sphere('EyeR', 0.04, p.palette.eye, position=[-0.09, 0.25, 0.25], segments=8),
                                                                                  p.sphere('Nose', 0.045, '#eab38b', position=[0, 0.18, 0.27], segments=8),
                                                                                ] + $.hat(std.get(look, 'hat', 'cap'), look.cap, std.get(look, 'band', '#ffffff'))
                                                                                + (if std.get(look, 'glasses', false) then [
                                                                                     p.box('Shades', [0.42, 0.09, 0.05], '#2b2d33', position=[0, 0.25, 0.27], radius=0.03),
                                                                                   ] else [])),
                               ] + (if std.get(look, 'vest', null) != null then [
                                      p.box('Vest', [0.58, 0.44, 0.4], look.vest, position=[0, 1.05, 0], radius=0.15),
                                      p.box('VestBand', [0.6, 0.07, 0.42], std.get(look, 'band', '#ffffff'), position=[0, 0.96, 0], radius=0.03),
                                    ] else [])
                               + (if std.get(look, 'badge', null) != null then [
                                    p.sphere('Badge', 0.07, look.badge, position=[0.14, 1.15, 0.21], segments=10),
                                  ] else [])),

  // What a figure wears on its head, over the hair: 'cap' (peaked),
  // 'beanie' (with a bobble), 'hard' (a round hard hat with a brim), 'top'
  // (a top hat with a band) or 'crown'.
  hat(kind, color, band)::
    if kind == 'cap' then [
      p.mesh('Cap', 'Sphere', { radius: 0.3, segments: 16, color: color }, [0, 0.33, -0.02]) + { scale: [1, 0.62, 1] },
      p.box('Peak', [0.34, 0.05, 0.2], color, position=[0, 0.38, 0.27], radius=0.025),
    ] else if kind == 'beanie' then [
      p.mesh('Beanie', 'Sphere', { radius: 0.3, segments: 16, color: color }, [0, 0.34, -0.02]) + { scale: [1, 0.8, 1] },
      p.cylinder('Fold', 0.3, 0.1, band, position=[0, 0.3, -0.02], segments=16),
      p.sphere('Bobble', 0.09, band, position=[0, 0.6, -0.02], segments=10),
    ] else if kind == 'hard' then [
      p.mesh('Helmet', 'Sphere', { radius: 0.31, segments: 16, color: color }, [0, 0.34, -0.02]) + { scale: [1, 0.7, 1] },
      p.cylinder('Brim', 0.38, 0.04, color, position=[0, 0.34, 0], segments=18),
      p.box('Ridge', [0.07, 0.06, 0.5], band, position=[0, 0.55, -0.02], radius=0.02),
    ] else if kind == 'top' then [
      p.cylinder('Brim', 0.36, 0.04, color, position=[0, 0.42, 0], segments=18),
      p.cylinder('Crown', 0.22, 0.4, color, position=[0, 0.63, 0], segments=16),
      p.cylinder('Band', 0.225, 0.08, band, position=[0, 0.49, 0], segments=16),
    ] else if kind == 'crown' then [
      p.cylinder('Ring', 0.25, 0.16, color, position=[0, 0.5, 0], segments=16),
    ] + [
      p.cone('Point' + i, 0.06, 0.2, color, position=[0.2 * std.sin(i * 1.2566), 0.66, 0.2 * std.cos(i * 1.2566)])
      for i in std.range(0, 4)
    ] + [p.sphere('Jewel', 0.05, band, position=[0, 0.5, 0.25], segments=8)]
    else [],

  // The model child: animator, its wrapper and the figure.
  model(look, controller)::
    s.object('Model', components=[
      { type: 'Engine.Animator', fields: { controller: { '$asset': controller } } },
      { type: 'BriskTools.CharacterController.Scripts.Runtime.CharacterAnimator' },
    ], children=[$.figure(look)]),

  // The model child of a worker with looks to choose from: each skin (made
  // by workerSkins) is a child with its own figure, and only the default
  // one starts shown. `controller` must move every skin's figure.
  skinnedModel(skins, controller)::
    s.object('Model', components=[
      { type: 'Engine.Animator', fields: { controller: { '$asset': controller } } },
      { type: 'BriskTools.CharacterController.Scripts.Runtime.CharacterAnimator' },
    ], children=[
      s.object(sk.name, id=sk.id, components=[
        { type: 'Garage.SkinCharacter', fields: {
          _id: sk.skinId,
          _text: sk.text,
          [if sk.overview != null then '_overview']: { '$asset': sk.overview },
        } },
      ], children=[$.figure(sk.look)]) + { active: sk.skinId == 0 }
      for sk in [skins.default] + std.flattenArrays(skins.levels)
    ]),

  // A worker's looks: `default` for level 1, and for levels 2, 3 and 4 the
  // looks of skin ids 1, 2 and 3 (the deluxe one), from `looks`: { default,
  // levels: [[a, b, deluxe] a level] } of figure looks with a `text`. Ids
  // start with `id`. `figures` are the paths the motion asset must move.
  workerSkins(id, looks, overview=null)::
    local skin(look, level, v) = {
      name: if level == 1 then 'DefaultSkin' else 'Skin' + level + ['A', 'B', 'Deluxe'][v],
      id: id + self.name,
      skinId: if level == 1 then 0 else v + 1,
      text: look.text,
      look: look,
      overview: if overview == null then null else overview(level, v),
    };
    local default = skin(looks.default, 1, 0);
    local levels = [
      [skin(looks.levels[i][v], i + 2, v) for v in [0, 1, 2]]
      for i in std.range(0, std.length(looks.levels) - 1)
    ];
    {
      default: default,
      levels: levels,
      fields: {
        _defaultSkin: { '$ref': default.id },
        _skinsByLevels: [
          { _standard01: { '$ref': l[0].id }, _standard02: { '$ref': l[1].id }, _deluxe: { '$ref': l[2].id } }
          for l in levels
        ],
      },
    },

  // The figure paths of workerSkins' looks, for the motion asset.
  skinFigures(levels=3)::
    ['DefaultSkin/Figure'] + [
      'Skin' + level + v + '/Figure'
      for level in std.range(2, levels + 1)
      for v in ['A', 'B', 'Deluxe']
    ],

  // Meadow's worker looks: a blue uniform at first; each level swaps the
  // cap for a bolder hat and adds a vest, and the deluxe look wears gold.
  meadowWorkerLooks(base=$.looks.worker):: {
    local gold = '#f2c14e',
    default: base { text: 'ROOKIE' },
    levels: [
      [
        base { shirt: '#4fae4e', cap: '#ffd84d', text: 'SUNNY' },
        base { shirt: '#e5645b', cap: '#ffffff', hat: 'beanie', band: '#e5645b', text: 'COSY' },
        base { shirt: '#6a4cc0', trousers: '#2b2340', cap: gold, hat: 'top', band: '#d63a5a', badge: gold, text: 'STAR' },
      ],
      [
        base { shirt: '#3d8be0', cap: '#ff8a3d', hat: 'hard', vest: '#ff8a3d', band: '#fff3c4', text: 'PRO' },
        base { shirt: '#f2c14e', trousers: '#5a3b2a', cap: '#4fae4e', hat: 'beanie', vest: '#4fae4e', band: '#ffffff', text: 'SPRING' },
        base { shirt: '#2b2340', trousers: '#2b2340', cap: gold, hat: 'top', vest: '#d63a5a', band: gold, badge: gold, glasses: true, text: 'GOLDEN' },
      ],
      [
        base { shirt: '#ffffff', trousers: '#3d7fd0', cap: '#3d7fd0', hat: 'hard', vest: '#3d7fd0', band: '#ffd84d', glasses: true, text: 'CHIEF' },
        base { shirt: '#ff6f91', trousers: '#33415c', cap: '#ffffff', hat: 'cap', vest: '#7fd6c4', band: '#ffffff', badge: '#ffd84d', text: 'BLOSSOM' },
        base { shirt: '#6a4cc0', trousers: '#2b2340', cap: gold, hat: 'crown', vest: gold, band: '#d63a5a', badge: '#d63a5a', glasses: true, text: 'ROYAL' },
      ],
    ],
  },

  // A character: `movers` (its collider or agent, and its mover) and the
  // controller `controllerType` with `controllerFields` on the root; the
  // machine, then `states` (the first is the initial one) on "States"; the
  // figure and `modelChildren` (what its hands carry) on "Model"; footsteps
  // on "Footsteps". id names the root. Every character can hold a fuel gun.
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
            modelChildren=[],
            skins=null)::
    assert turnSpeed > 0 : name + ': a character needs a turn speed above 0';
    local statesId = id + 'States';
    local steps = id + 'Steps';
    s.object(name, id=id, position=position, components=movers(steps) + [
      {
        type: controllerType,
        fields: { _characterStateManager: { '$ref': statesId }, _speed: speed, _turnSpeed: turnSpeed }
                + (if skins == null then {} else skins.fields) + controllerFields,
      },
    ], children=[
      s.object('States', id=statesId, components=[
        {
          type: 'BriskTools.CharacterController.Scripts.Runtime.CharacterStateManager',
          // A reference to the object takes its first state.
          fields: { currentState: { '$ref': statesId } },
        },
      ] + states + fu.fuelStates(id) + [repair.state(id)] + tc.tireStates(id) + tire.pumpStates(id)),
      (if skins == null then $.model(look, motion) else $.skinnedModel(skins, motion)) + { children+: modelChildren + fu.fuelKit(id) + repair.hands(id) + tc.tireKit(id) + tire.pumpKit(id) },
      s.object('Footsteps', id=steps, components=[
        (import 'audio.libsonnet').source,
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
  // may be left out). Its capsule is what bench volumes feel; a trigger, so
  // the navigation mesh built around the worker has no hole at its seat.
  worker(name,
         id,
         position,
         seat,
         lane=null,
         controllerType='Garage.WorkerController',
         look=$.looks.worker,
         speed=4,
         extraStates=[],
         controllerFields={},
         modelChildren=[],
         children=[],
         skins=null,
         motion='CharacterMotion')::
    $.character(name, id, position, look, controllerType, {
      [if lane != null then '_defaultLane']: { '$ref': lane },
      _idleTarget: { '$ref': seat },
      _audioObjectReaction: { '$ref': id + 'Reaction' },
    } + (if skins == null then {} else {
           // The hiring zone's camera looks at this point by the worker's
           // feet (see camera.workerView); the sparkles play at each hire,
           // level and new look.
           _camTargetToLookAt: { '$ref': id + 'CamTarget' },
           _levelUpFx: { '$ref': id + 'LevelUpFx' },
         }) + controllerFields, function(steps) [
      // A trigger: benches and cars feel it, and it cuts no hole in the
      // navigation mesh at the worker's seat.
      { type: 'Engine.CapsuleCollider', fields: { isTrigger: true, radius: 0.35, height: 1.7, center: [0, 0.85, 0] } },
      { type: 'Engine.NavMeshAgent', fields: { speed: speed, angularSpeed: 720, acceleration: 20 } },
      { type: 'Garage.AIMover', fields: { _audioObject: { '$ref': steps } } },
    ], [{ type: 'Garage.CharacterStates.NoToolWorkerState' }] + extraStates, children + [
      // Heard as a car parks on his lane.
      au.player('Reaction', 'Worker', id + 'Reaction'),
    ] + (if skins == null then [] else [
           s.object('CamTarget', id=id + 'CamTarget', position=[0, 0.3, 0]),
           s.object('LevelUpFx', id=id + 'LevelUpFx', position=[0, 1, 0], components=[
             { type: 'Engine.ParticleSystem', fields: {
               materials: [{ '$asset': 'ZoneSparkle' }],
               playOnAwake: false,
               loop: false,
               duration: 0.6,
               rate: 0,
               bursts: [{ time: 0, count: 30 }],
               startLifetime: [0.5, 1],
               startSpeed: [2, 4],
               startSize: [0.15, 0.3],
               startColor: '#ffe26a',
               endColor: [1, 0.9, 0.4, 0],
               gravity: 3,
               shape: 'Box',
               boxSize: [0.8, 1.6, 0.8],
             } },
           ]),
         ]), speed=speed, modelChildren=modelChildren, skins=skins, motion=motion),

  // The gate worker: he stands at `position`, inside the gate bench's
  // volume, and works the bench `bench` (an id) in the gate state for good.
  gateWorker(name, id, position, seat, bench, skins=null, motion='CharacterMotion')::
    $.worker(name,
             id,
             position,
             seat,
             controllerType='Garage.GateWorkerController',
             extraStates=[{ type: 'Garage.CharacterStates.GateState' }],
             controllerFields={ _toolBenches: [{ '$ref': bench }] },
             skins=skins,
             motion=motion),
}
