// One tire inflating lane at work: cars with two flat tires drive in one
// after another and park between the two pump benches. The lane's worker
// takes a pump, pumps the back tire and then the front one; the player,
// beside the worker's seat, can take the other pump with the stick, tap to
// pump a tire, and share the car with the worker.
local ch = import 'characters.libsonnet';
local j = import 'joystick.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'scenery.libsonnet';
local ti = import 'tire_inflating.libsonnet';
local t = import 'toolkit_sample.libsonnet';
local w = import 'world.libsonnet';
local c = p.palette;
local ref(id) = { '$ref': id };

local size = 40;
// The lane's volume reaches over both pump benches and out to the seat.
local laneVolume = { size: [14, 2, 11], center: [0.4, 1, 0.8] };
local service = ti.service();

s.scene([
  t.input(),
  s.object('Vault', components=[
    { type: 'BriskTools.Vault.Vault', fields: { items: [{ '$asset': 'Money' }], formats: ['', 'K', 'M', 'B'] } },
  ]),
  // Low enough to see the serviced side of the parked car, its wheels and the pumps.
  s.object('Camera', position=[0.3, 8.2, 12], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 50, clearMode: 'Skybox', farClip: 200 } },
  ]) + { rotation: { euler: [31, 180, 0] } },
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
  ]) + { rotation: { euler: [50, 150, 0] } },
  s.object('Ground', components=[
    { type: 'Engine.BoxCollider', fields: { size: [size, 1, size], center: [0, -0.5, 0] } },
    { type: 'Engine.NavMeshSource', fields: { center: [0, -0.5, 0], size: [size, 1, size], walkable: true } },
    { type: 'Engine.NavMeshSurface', fields: { buildOnStart: true } },
  ], children=[
    p.box('Grass', [200, 0.2, 200], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
    p.box('Yard', [14, 0.04, 10], '#a9a398', position=[0, 0.02, 0.8], radius=0.02, castShadows=false),
  ]),

  // The road in, the tire lane and the road out, toward -X.
  w.road('StartRoad', [[30, 0], [10, 0]]),
  w.zone('Start', 'StartRoad', next='Tires'),
  s.object('Tires', id='Tires', components=[
    { type: 'Garage.TireInflatingStation', fields: {
      _lanes: [ref('tireLane')],
      _previousCarZone: ref('Start'),
      _nextCarZone: ref('End'),
      _isUnlocked: true,
      StationName: 'Tire inflating',
      CarExitDelay: 1,
    } },
  ], children=[
    w.lane('tireLane',
           'Tires',
           0,
           0,
           [[10, 0], [w.laneLength / 2, 0]],
           [[-w.laneLength / 2, 0], [-12, 0]],
           w.look('#f2c14e'),
           'TireInflatingSample_Lane',
           type='Garage.MainLane',
           extra={
             _characterToolBenches: [ref(b) for b in service.lane('tireLane').benches],
             _displayTrafficLight: false,
           },
           children=service.lane('tireLane').children) + {
      components: [
        if comp.type == 'Engine.BoxCollider' then comp { fields+: laneVolume } else comp
        for comp in super.components
      ],
    },
  ] + [s.object('Props', children=ti.props(near=-6.8, far=-5.2))]),
  w.road('EndRoad', [[-12, 0], [-40, 0]]),
  w.zone('End', 'EndRoad', previous='Tires'),

  // The worker's seat by the lane's entry, off every walk between the
  // benches and the car, and the player beside it.
  s.object('PumperSeat', id='pumperSeat', position=[5.6, 0, 4.4], children=[
    p.mesh('Mat', 'Cylinder', { radius: 0.55, height: 0.03, segments: 20, color: c.roof }, [0, 0.03, 0], castShadows=false),
    p.box('Crate', [0.5, 0.5, 0.5], '#c98b5a', position=[0.75, 0.25, -0.35], radius=0.06),
  ]),
  ti.worker('Pumper', 'pumper', [5.6, 0, 4.4], 'pumperSeat', 'tireLane', pumps=service.lane('tireLane').benches),
  ch.player(position=[3.6, 0, 4.6]) + { rotation: { euler: [0, 180, 0] } },
  s.object('Sample', components=[
    {
      type: 'Garage.Samples.WashingSample',
      fields: {
        _carTemplate: { '$template': 'TireSampleCar' },
        _request: { '$asset': 'FlatTiresRequest' },
        _zones: [ref('Start'), ref('Tires'), ref('End')],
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
  sc.house('Garage', [0, 0, -9], size=[7, 3, 3.4]),
  p.tree('TreeA', [-8, 0, -6], 2.8),
  p.tree('TreeB', [8.5, 0, -6.5], 3.1),
  p.tree('TreeC', [-7.5, 0, 8.6], 2.4),
  p.tree('TreeD', [9.6, 0, 9.4], 2.6),
  sc.bush('BushC', [-2.2, 0, 8.4], 0.6),
  sc.bush('BushD', [2.8, 0, 8.2]),
  sc.flowers('FlowersB', [-0.6, 0, 8.8]),
  sc.bush('BushA', [-5.5, 0, -7.5]),
  sc.flowers('Flowers', [4, 0, -8.5]),
  p.lamp('Lamp', [-9.2, 0, 4.2]),
])
