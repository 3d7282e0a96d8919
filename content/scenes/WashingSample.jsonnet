// One washing lane at work: a dirty car drives in and parks over its
// puddle, and a worker soaps it with the sponge from the bench behind it,
// then rinses it with the water gun on its hose until it leaves clean.
local ch = import 'characters.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'scenery.libsonnet';
local wa = import 'washing.libsonnet';
local w = import 'world.libsonnet';
local c = p.palette;
local ref(id) = { '$ref': id };

local size = 40;
local states = 'washerStates';

// A worker with the washing kit: sponge hand, soap brush and water gun.
local washer =
  s.object('Washer', id='washer', position=[-4.5, 0, -3.2], components=[
    { type: 'Engine.CapsuleCollider', fields: { radius: 0.35, height: 1.7, center: [0, 0.85, 0] } },
    { type: 'Engine.NavMeshAgent', fields: { speed: 3.5, stoppingDistance: 0.1 } },
    { type: 'Garage.AIMover' },
    {
      type: 'Garage.WorkerController',
      fields: {
        _characterStateManager: ref(states),
        _speed: 3.5,
        _defaultLane: ref('washLane'),
        _painter: ref('washerBrush'),
      },
    },
  ], children=[
    s.object('States', id=states, components=[
      {
        type: 'BriskTools.CharacterController.Scripts.Runtime.CharacterStateManager',
        fields: { currentState: ref(states) },
      },
      { type: 'Garage.CharacterStates.NoToolWorkerState' },
    ] + wa.washingStates('washer', 'washerFollower')),
    ch.model(ch.looks.worker, 'CharacterMotion') + { children+: wa.washingKit('washer') },
    p.mesh('Shadow',
           'Cylinder',
           { radius: 0.42, height: 0.01, segments: 20, color: '#5f9f48' },
           [0, 0.012, 0],
           castShadows=false),
  ] + wa.followers('washerFollower'));

s.scene([
  s.object('Camera', position=[0, 15.5, 9.5], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 40, clearMode: 'Skybox', farClip: 200 } },
  ]) + { rotation: { euler: [58, 180, 0] } },
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
  ]) + { rotation: { euler: [50, 150, 0] } },
  s.object('Ground', components=[
    { type: 'Engine.BoxCollider', fields: { size: [size, 1, size], center: [0, -0.5, 0] } },
    { type: 'Engine.NavMeshSource', fields: { center: [0, -0.5, 0], size: [size, 1, size], walkable: true } },
    { type: 'Engine.NavMeshSurface', fields: { buildOnStart: true } },
  ], children=[
    p.box('Grass', [200, 0.2, 200], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
    p.box('Yard', [14, 0.04, 11], '#a9a398', position=[0, 0.02, -1.2], radius=0.02, castShadows=false),
  ]),

  // The road in, the washing lane and the road out, toward -X.
  w.road('StartRoad', [[30, 0], [10, 0]]),
  w.zone('Start', 'StartRoad', next='Washing'),
  s.object('Washing', id='Washing', components=[
    { type: 'Garage.WashingStation', fields: {
      _lanes: [ref('washLane')],
      _previousCarZone: ref('Start'),
      _nextCarZone: ref('End'),
      _isUnlocked: true,
      StationName: 'Washing',
      CarExitDelay: 1,
      _waterMesh: [ref('washPuddle')],
    } },
  ], children=[
    w.lane('washLane',
           'Washing',
           0,
           0,
           [[10, 0], [w.laneLength / 2, 0]],
           [[-w.laneLength / 2, 0], [-12, 0]],
           w.look('#8fbfd8'),
           'WashingSample_Lane',
           type='Garage.MainLane',
           extra={
             _characterToolBenches: [ref('spongeBench'), ref('jetBench')],
             _displayTrafficLight: false,
           },
           children=[
             wa.puddle('washPuddle'),
             wa.spongeBench([-2.2, 0, -4.4]),
             wa.waterJetBench([2.2, 0, -4.4]),
           ]),
  ]),
  w.road('EndRoad', [[-12, 0], [-40, 0]]),
  w.zone('End', 'EndRoad', previous='Washing'),

  washer,
  s.object('Sample', components=[
    {
      type: 'Garage.Samples.WashingSample',
      fields: {
        _carTemplate: { '$template': 'CarCompact' },
        _request: { '$asset': 'CarRequest' },
        _zones: [ref('Start'), ref('Washing'), ref('End')],
        _lane: ref('washLane'),
        _washer: ref('washer'),
        _spongeBench: ref('spongeBench'),
        _jetBench: ref('jetBench'),
      },
    },
  ]),

  // Verges.
  sc.house('Shed', [0, 0, -10], size=[6, 2.8, 3]),
  p.tree('TreeA', [-8, 0, -7], 2.8),
  p.tree('TreeB', [8.5, 0, -6.5], 3.1),
  p.tree('TreeC', [-9, 0, 4], 2.4),
  p.tree('TreeD', [9, 0, 5], 2.6),
  sc.bush('BushA', [-5.5, 0, -7.5]),
  sc.bush('BushB', [5.2, 0, -7.8], 0.5),
  sc.flowers('Flowers', [4, 0, -8.5]),
  p.lamp('Lamp', [-6.5, 0, 2.8]),
])
