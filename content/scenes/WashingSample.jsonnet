// One washing lane at work: dirty cars drive in one after another and park
// over the puddle. The lane's worker soaps each with the sponge from the
// bench behind it and rinses it with the water gun on its hose; the player,
// beside the worker's seat, can take either tool with the stick and share
// the work.
local ch = import 'characters.libsonnet';
local j = import 'joystick.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'scenery.libsonnet';
local t = import 'toolkit_sample.libsonnet';
local wa = import 'washing.libsonnet';
local w = import 'world.libsonnet';
local c = p.palette;
local ref(id) = { '$ref': id };

local size = 40;
// The lane's volume reaches back over both benches and out to the seat.
local laneVolume = { size: [14.4, 2, 11.2], center: [0.6, 1, -2.2] };

s.scene([
  t.input(),
  s.object('Vault', components=[
    { type: 'BriskTools.Vault.Vault', fields: { items: [{ '$asset': 'Money' }], formats: ['', 'K', 'M', 'B'] } },
  ]),
  s.object('Camera', position=[1.8, 21, 11], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 50, clearMode: 'Skybox', farClip: 200 } },
  ]) + { rotation: { euler: [60, 180, 0] } },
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
             wa.spongeBench([-2.2, 0, -5]),
             wa.waterJetBench([2.8, 0, -6.2]),
           ]) + {
      components: [
        if comp.type == 'Engine.BoxCollider' then comp { fields+: laneVolume } else comp
        for comp in super.components
      ],
    },
  ]),
  w.road('EndRoad', [[-12, 0], [-40, 0]]),
  w.zone('End', 'EndRoad', previous='Washing'),

  // The worker's seat by the lane's entry, off every walk between the
  // benches and the car, and the player beside it.
  s.object('WasherSeat', id='washerSeat', position=[6.3, 0, -2.6], children=[
    p.mesh('Mat', 'Cylinder', { radius: 0.55, height: 0.03, segments: 20, color: c.roof }, [0, 0.03, 0], castShadows=false),
    p.box('Crate', [0.5, 0.5, 0.5], '#c98b5a', position=[0.75, 0.25, -0.35], radius=0.06),
  ]),
  wa.worker('Washer', 'washer', [6.3, 0, -2.6], 'washerSeat', 'washLane'),
  ch.player(position=[6.3, 0, -4.2],
            extraStates=wa.washingStates('player', 'playerFollower'),
            controllerFields={ _painter: ref('playerBrush') },
            modelChildren=wa.washingKit('player'),
            children=wa.followers('playerFollower')) + { rotation: { euler: [0, -90, 0] } },
  s.object('Sample', components=[
    {
      type: 'Garage.Samples.WashingSample',
      fields: {
        _carTemplate: { '$template': 'CarCompact' },
        _request: { '$asset': 'CarRequest' },
        _zones: [ref('Start'), ref('Washing'), ref('End')],
      },
    },
  ]),
  s.object('UI', components=[
    { type: 'Engine.Canvas', fields: { renderMode: 'ScreenSpaceOverlay' } },
    {
      type: 'Engine.CanvasScaler',
      fields: { uiScaleMode: 'ScaleWithScreenSize', referenceResolution: [1080, 1920], matchWidthOrHeight: 0.5 },
    },
  ], children=[j.default(id='joystick')]),

  // Verges.
  sc.house('Shed', [0, 0, -10], size=[6, 2.8, 3]),
  p.tree('TreeA', [-8, 0, -7], 2.8),
  p.tree('TreeB', [8.5, 0, -6.5], 3.1),
  p.tree('TreeC', [-5.2, 0, 6.6], 2.4),
  p.tree('TreeD', [5.6, 0, 7.4], 2.6),
  p.tree('TreeE', [0.6, 0, 9.2], 2.2),
  sc.bush('BushC', [-2.2, 0, 6.4], 0.6),
  sc.bush('BushD', [2.8, 0, 6.2]),
  sc.flowers('FlowersB', [-0.6, 0, 6.8]),
  sc.bush('BushA', [-5.5, 0, -7.5]),
  sc.bush('BushB', [5.2, 0, -7.8], 0.5),
  sc.flowers('Flowers', [4, 0, -8.5]),
  p.lamp('Lamp', [-6.2, 0, 4.2]),
])
