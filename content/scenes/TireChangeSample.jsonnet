// One tire change lane at work: cars on a broken tire drive in one after
// another and park on the lift, which raises them. The lane's worker takes
// the broken tire off at the near wheel, throws it in the bin, fetches a
// new one from the rack and puts it on; the lift lowers the car and it
// leaves. The player, beside the worker's seat, can do any step by touch.
local ch = import 'characters.libsonnet';
local j = import 'joystick.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'scenery.libsonnet';
local tc = import 'tire_change.libsonnet';
local t = import 'toolkit_sample.libsonnet';
local w = import 'world.libsonnet';
local c = p.palette;
local ref(id) = { '$ref': id };

local size = 40;
local lane = 'tcLane';
// The lane's volume reaches out over the rack, the bin and the seat.
local laneVolume = { size: [15, 2, 10], center: [0.6, 1, 1.2] };
local served = tc.service().lane(lane);

s.scene([
  t.input(),
  s.object('Vault', components=[
    { type: 'BriskTools.Vault.Vault', fields: { items: [{ '$asset': 'Money' }], formats: ['', 'K', 'M', 'B'] } },
  ]),
  s.object('Camera', position=[0.6, 11.5, 12.5], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 50, clearMode: 'Skybox', farClip: 200 } },
  ]) + { rotation: { euler: [42, 180, 0] } },
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
  ]) + { rotation: { euler: [50, 150, 0] } },
  s.object('Ground', components=[
    { type: 'Engine.BoxCollider', fields: { size: [size, 1, size], center: [0, -0.5, 0] } },
    { type: 'Engine.NavMeshSource', fields: { center: [0, -0.5, 0], size: [size, 1, size], walkable: true } },
    { type: 'Engine.NavMeshSurface', fields: { buildOnStart: true } },
  ], children=[
    p.box('Grass', [200, 0.2, 200], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
    p.box('Yard', [14, 0.04, 10], '#a9a398', position=[0, 0.02, 1], radius=0.02, castShadows=false),
  ]),

  // The road in, the tire change lane and the road out, toward -X.
  w.road('StartRoad', [[30, 0], [10, 0]]),
  w.zone('Start', 'StartRoad', next='TireChange'),
  s.object('TireChange', id='TireChange', components=[
    { type: 'Garage.TireChangeStation', fields: {
      _lanes: [ref(lane)],
      _previousCarZone: ref('Start'),
      _nextCarZone: ref('End'),
      _isUnlocked: true,
      StationName: 'TireChange',
      CarExitDelay: 1,
    } },
  ], children=[
    w.lane(lane,
           'TireChange',
           0,
           0,
           [[10, 0], [w.laneLength / 2, 0]],
           [[-w.laneLength / 2, 0], [-12, 0]],
           w.look('#e8c36a'),
           'TireChangeSample_Lane',
           type='Garage.MainLane',
           extra={
             _characterToolBenches: [ref(b) for b in served.benches],
             _displayTrafficLight: false,
           },
           children=served.children) + {
      components: [
        if comp.type == 'Engine.BoxCollider' then comp { fields+: laneVolume } else comp
        for comp in super.components
      ],
    },
  ]),
  w.road('EndRoad', [[-12, 0], [-40, 0]]),
  w.zone('End', 'EndRoad', previous='TireChange'),

  // The worker's seat by the lane's entry, clear of the rack and the wheels,
  // and the player beside it.
  s.object('ChangerSeat', id='changerSeat', position=[5.4, 0, 4.2], children=[
    p.mesh('Mat', 'Cylinder', { radius: 0.55, height: 0.03, segments: 20, color: c.roof }, [0, 0.03, 0], castShadows=false),
    p.box('Crate', [0.5, 0.5, 0.5], '#c98b5a', position=[0.75, 0.25, 0.35], radius=0.06),
  ]),
  tc.worker('Changer', 'changer', [5.4, 0, 4.2], 'changerSeat', lane, lane + 'Tires', lane + 'Bin', lane + 'TireWait'),
  ch.player(position=[3.4, 0, 5.2]) + { rotation: { euler: [0, -90, 0] } },
  s.object('Sample', components=[
    {
      type: 'Garage.Samples.TireChangeSample',
      fields: {
        _carTemplate: { '$template': 'CarSedanOnLift' },
        _requests: [{ '$asset': 'TireChangeFront' }, { '$asset': 'TireChangeRear' }],
        _zones: [ref('Start'), ref('TireChange'), ref('End')],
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
  sc.house('Shed', [0, 0, -8], size=[7, 2.8, 3]),
  p.tree('TreeA', [-8, 0, -6], 2.8),
  p.tree('TreeB', [8.5, 0, -5.5], 3.1),
  p.tree('TreeC', [-7.5, 0, 7.6], 2.4),
  p.tree('TreeD', [8.6, 0, 8.4], 2.6),
  sc.bush('BushA', [-5.5, 0, -6.5], 0.6),
  sc.bush('BushB', [5.2, 0, -6.8], 0.5),
  sc.flowers('Flowers', [3.2, 0, 7.4]),
  p.lamp('Lamp', [-6.2, 0, 5.2]),
])
