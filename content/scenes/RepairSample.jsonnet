// One repair lane at work: cars with a dented door, trunk or hood drive in
// one after another and park between the part benches and the bin. The
// lane's worker takes each broken part off, bins it and fits a new one from
// the benches; the player, beside the worker's seat, can do any of it with
// the stick and share the work.
local ch = import 'characters.libsonnet';
local j = import 'joystick.libsonnet';
local p = import 'props.libsonnet';
local re = import 'repair.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'scenery.libsonnet';
local t = import 'toolkit_sample.libsonnet';
local w = import 'world.libsonnet';
local c = p.palette;
local ref(id) = { '$ref': id };

local size = 40;
local service = re.service();
local served = service.lane('repairLane');

s.scene([
  t.input(),
  s.object('Vault', components=[
    { type: 'BriskTools.Vault.Vault', fields: { items: [{ '$asset': 'Money' }], formats: ['', 'K', 'M', 'B'] } },
  ]),
  s.object('Camera', position=[0.4, 12, 11.5], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 50, clearMode: 'Skybox', farClip: 200 } },
  ]) + { rotation: { euler: [46, 180, 0] } },
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
  ]) + { rotation: { euler: [50, 150, 0] } },
  s.object('Ground', components=[
    { type: 'Engine.BoxCollider', fields: { size: [size, 1, size], center: [0, -0.5, 0] } },
    { type: 'Engine.NavMeshSource', fields: { center: [0, -0.5, 0], size: [size, 1, size], walkable: true } },
    { type: 'Engine.NavMeshSurface', fields: { buildOnStart: true } },
  ], children=[
    p.box('Grass', [200, 0.2, 200], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
    p.box('Yard', [14, 0.04, 10], '#a9a398', position=[0, 0.02, -0.6], radius=0.02, castShadows=false),
  ]),

  // The road in, the repair lane and the road out, toward -X.
  w.road('StartRoad', [[30, 0], [10, 0]]),
  w.zone('Start', 'StartRoad', next='Repairing'),
  s.object('Repairing', id='Repairing', components=[
    { type: service.type, fields: {
      _lanes: [ref('repairLane')],
      _previousCarZone: ref('Start'),
      _nextCarZone: ref('End'),
      _isUnlocked: true,
      StationName: 'RepairingStation',
      CarExitDelay: 1,
    } + service.fields(['repairLane']) },
  ], children=[
    w.lane('repairLane',
           'Repairing',
           0,
           0,
           [[10, 0], [w.laneLength / 2, 0]],
           [[-w.laneLength / 2, 0], [-12, 0]],
           w.look('#d8b48f'),
           'RepairSample_Lane',
           type='Garage.MainLane',
           extra={
             _characterToolBenches: [ref(b) for b in served.benches],
             _displayTrafficLight: false,
           },
           children=served.children),
  ]),
  w.road('EndRoad', [[-12, 0], [-40, 0]]),
  w.zone('End', 'EndRoad', previous='Repairing'),

  // The worker's seat at the lane's entry past the trunk's bench, and the
  // player between the car's tail and the money.
  s.object('MechanicSeat', id='mechanicSeat', position=[4.7, 0, -1.6], children=[
    p.mesh('Mat', 'Cylinder', { radius: 0.55, height: 0.03, segments: 20, color: c.roof }, [0, 0.03, 0], castShadows=false),
    p.box('Crate', [0.5, 0.5, 0.5], '#c98b5a', position=[0.75, 0.25, -0.35], radius=0.06),
  ]),
  re.worker('Mechanic',
            'mechanic',
            [4.7, 0, -1.6],
            'mechanicSeat',
            'repairLane',
            service.benchIds('repairLane'),
            service.binId('repairLane')),
  ch.player(position=[2.2, 0, 1.6]) + { rotation: { euler: [0, -90, 0] } },
  // The station's guided first visit, shown once per install.
  re.tutorial('RepairSampleTuto', {
    _player: ref('player'),
    _lane: ref('repairLane'),
    _toolBenches: [ref(b) for b in service.benchIds('repairLane')],
    _availabledBenches: [ref(b) for b in service.benchIds('repairLane')],
    _binBench: ref(service.binId('repairLane')),
  }),
  s.object('Sample', components=[
    {
      type: 'Garage.Samples.RepairSample',
      fields: {
        _carTemplate: { '$template': 'RepairSampleCar' },
        _requests: [{ '$asset': r } for r in ['RepairRequest', 'RepairRequestTrunk', 'RepairRequestAll', 'RepairRequestNone']],
        _zones: [ref('Start'), ref('Repairing'), ref('End')],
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

  // The station's props and the verges.
  s.object('Props', position=[-1.2, 0, -6], children=re.props()),
  sc.house('Garage', [3.5, 0, -9.5], size=[6, 2.8, 3]),
  p.tree('TreeA', [-8, 0, -7], 2.8),
  p.tree('TreeB', [8.5, 0, -6.5], 3.1),
  p.tree('TreeC', [-5.2, 0, 6.6], 2.4),
  p.tree('TreeD', [5.6, 0, 7.4], 2.6),
  sc.bush('BushC', [-2.2, 0, 6.4], 0.6),
  sc.bush('BushD', [2.8, 0, 6.2]),
  sc.flowers('FlowersB', [-0.6, 0, 6.8]),
  sc.bush('BushA', [-5.5, 0, -7.5]),
  p.lamp('Lamp', [-6.2, 0, 4.2]),
])
