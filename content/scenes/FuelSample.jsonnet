// One fuel lane at work: cars with empty tanks drive in one after another,
// asking for yellow, green and red fuel in turn, and park by the three
// pumps. The lane's worker takes the pump of each car's fuel and fills the
// tank; the player, beside the pumps, can take any gun with the stick and
// fill a car himself, holding the finger down and letting go in the gauge's
// gold zone.
local ch = import 'characters.libsonnet';
local fu = import 'fuel.libsonnet';
local j = import 'joystick.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'scenery.libsonnet';
local t = import 'toolkit_sample.libsonnet';
local w = import 'world.libsonnet';
local c = p.palette;
local ref(id) = { '$ref': id };

local size = 40;
local service = fu.service();
local lane = service.lane('fuelLane');
// The lane's volume reaches over the pumps and out to the seat.
local laneVolume = { size: [12, 2, 9], center: [0.6, 1, 0.8] };

s.scene([
  t.input(),
  s.object('Vault', components=[
    { type: 'BriskTools.Vault.Vault', fields: { items: [{ '$asset': 'Money' }], formats: ['', 'K', 'M', 'B'] } },
  ]),
  s.object('Camera', position=[1, 15, 10.4], components=[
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
    p.box('Forecourt', [13, 0.04, 9], '#a9a398', position=[0.6, 0.02, 0.8], radius=0.02, castShadows=false),
  ]),

  // The road in, the fuel lane and the road out, toward -X.
  w.road('StartRoad', [[30, 0], [10, 0]]),
  w.zone('Start', 'StartRoad', next='Fuel'),
  s.object('Fuel', id='Fuel', components=[
    { type: service.type, fields: {
      _lanes: [ref('fuelLane')],
      _previousCarZone: ref('Start'),
      _nextCarZone: ref('End'),
      _isUnlocked: true,
      StationName: 'Fuel',
      CarExitDelay: 1,
      _firstTimeFuelToolBench: ref('fuelLanePumpRed'),
    } },
  ], children=[
    w.lane('fuelLane',
           'Fuel',
           0,
           0,
           [[10, 0], [w.laneLength / 2, 0]],
           [[-w.laneLength / 2, 0], [-12, 0]],
           w.look('#f2c14e'),
           'FuelSample_Lane',
           type='Garage.MainLane',
           extra={
             _characterToolBenches: [ref(b) for b in lane.benches],
             _displayTrafficLight: false,
           },
           children=lane.children) + {
      components: [
        if comp.type == 'Engine.BoxCollider' then comp { fields+: laneVolume } else comp
        for comp in super.components
      ],
    },
  ]),
  w.road('EndRoad', [[-12, 0], [-40, 0]]),
  w.zone('End', 'EndRoad', previous='Fuel'),

  // The worker's seat by the lane's entry, past the green pump, and the
  // player in front of the yellow one.
  s.object('FuelerSeat', id='fuelerSeat', position=[4.8, 0, 1.6], children=[
    p.mesh('Mat', 'Cylinder', { radius: 0.55, height: 0.03, segments: 20, color: c.roof }, [0, 0.03, 0], castShadows=false),
    p.cylinder('Can', 0.22, 0.5, '#e84c3d', position=[0.75, 0.25, 0.3], segments=14),
  ]),
  fu.worker('Fueler', 'fueler', [4.8, 0, 1.6], 'fuelerSeat', 'fuelLane', lane.benches),
  ch.player(position=[0.9, 0, 5]) + { rotation: { euler: [0, 180, 0] } },
  s.object('Sample', components=[
    {
      type: 'Garage.Samples.FuelSample',
      fields: {
        _carTemplate: { '$template': 'CarCompact' },
        _requests: [{ '$asset': 'Fuel' + f + 'Request' } for f in ['Yellow', 'Green', 'Red']],
        _zones: [ref('Start'), ref('Fuel'), ref('End')],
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

  s.object('Props', position=[0.6, 0, 0.8], children=fu.props()),

  // Verges.
  sc.house('Kiosk', [0.5, 0, -9], size=[5, 2.6, 3]),
  p.tree('TreeA', [-8, 0, -7], 2.8),
  p.tree('TreeB', [8.5, 0, -6.5], 3.1),
  p.tree('TreeC', [-6.5, 0, 7.2], 2.4),
  p.tree('TreeD', [7.6, 0, 7.4], 2.6),
  sc.bush('BushA', [-5.5, 0, -7.5]),
  sc.bush('BushB', [5.2, 0, -7.8], 0.5),
  sc.bush('BushC', [-3.2, 0, 7.4], 0.6),
  sc.flowers('Flowers', [4, 0, -8.5]),
  sc.flowers('FlowersB', [3.4, 0, 7.6]),
  p.lamp('Lamp', [-6.2, 0, 4.2]),
])
