// One painting lane at work: cars that want a coat of blue drive in one
// after another and park between the gun stand and the paint buckets. The
// lane's worker takes the gun, dips it in the bucket of the asked colour
// and sprays the car all round; the player, beside the worker's seat, can
// take the gun with the stick and do it himself.
local ch = import 'characters.libsonnet';
local j = import 'joystick.libsonnet';
local pa = import 'painting.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'scenery.libsonnet';
local t = import 'toolkit_sample.libsonnet';
local w = import 'world.libsonnet';
local c = p.palette;
local ref(id) = { '$ref': id };

local size = 40;
local service = pa.service();
local lane = service.lane('paintLane');
// The lane's volume reaches over every bench and out to the seat.
local laneVolume = { size: [14.6, 2, 7.6], center: [0.7, 1, 0] };

s.scene([
  t.input(),
  s.object('Vault', components=[
    { type: 'BriskTools.Vault.Vault', fields: { items: [{ '$asset': 'Money' }], formats: ['', 'K', 'M', 'B'] } },
  ]),
  s.object('Camera', position=[1.2, 16.5, 10.6], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 50, clearMode: 'Skybox', farClip: 200 } },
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
    p.box('Yard', [15, 0.04, 8.4], '#b7b0a4', position=[0.6, 0.02, 0], radius=0.02, castShadows=false),
  ]),

  // The road in, the painting lane and the road out, toward -X.
  w.road('StartRoad', [[30, 0], [10, 0]]),
  w.zone('Start', 'StartRoad', next='Painting'),
  s.object('Painting', id='Painting', components=[
    { type: service.type, fields: {
      _lanes: [ref('paintLane')],
      _previousCarZone: ref('Start'),
      _nextCarZone: ref('End'),
      _isUnlocked: true,
      StationName: 'Painting',
      CarExitDelay: 1,
    } + service.fields(['paintLane']) },
  ], children=[
    w.lane('paintLane',
           'Painting',
           0,
           0,
           [[10, 0], [w.laneLength / 2, 0]],
           [[-w.laneLength / 2, 0], [-12, 0]],
           w.look('#e8b9a8'),
           'PaintingSample_Lane',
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
  w.zone('End', 'EndRoad', previous='Painting'),

  // The worker's seat past the gun stand, off every walk between the
  // benches and the car, and the player by the lane's near side.
  s.object('PainterSeat', id='painterSeat', position=[5.4, 0, 3.4], children=[
    p.mesh('Mat', 'Cylinder', { radius: 0.55, height: 0.03, segments: 20, color: c.roof }, [0, 0.03, 0], castShadows=false),
    p.cylinder('Stool', 0.3, 0.45, '#c98b5a', position=[0.75, 0.22, 0.3], segments=14),
  ]),
  pa.worker('Painter', 'painter', [5.4, 0, 3.4], 'painterSeat', 'paintLane', gun='paintLaneGun', buckets=lane.benches[1:]),
  ch.player(position=[2.4, 0, 2.9],
            extraStates=pa.paintingStates('player', 'playerFollower'),
            controllerFields={ _painter: ref('playerBrush') },
            modelChildren=pa.paintingKit('player'),
            children=pa.followers('playerFollower')) + { rotation: { euler: [0, 180, 0] } },
  // The station's first visit: gun, bucket, car.
  pa.tutorial('PaintingSampleTutorial', 'paintLane'),
  s.object('Sample', components=[
    {
      type: 'Garage.Samples.WashingSample',
      fields: {
        _carTemplate: { '$template': 'CarCompact' },
        _request: { '$asset': 'PaintingSampleRequest' },
        _zones: [ref('Start'), ref('Painting'), ref('End')],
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
  pa.props([-2.5, 0, -6.5]),
  sc.house('Shed', [4, 0, -10], size=[6, 2.8, 3]),
  p.tree('TreeA', [-8, 0, -7], 2.8),
  p.tree('TreeB', [9.5, 0, -6.5], 3.1),
  p.tree('TreeC', [-5.2, 0, 6.6], 2.4),
  p.tree('TreeD', [5.6, 0, 7.4], 2.6),
  sc.bush('BushC', [-2.2, 0, 6.4], 0.6),
  sc.bush('BushD', [2.8, 0, 6.2]),
  sc.flowers('FlowersB', [-0.6, 0, 6.8]),
  sc.bush('BushA', [-6.5, 0, -8.5]),
  p.lamp('Lamp', [-7.2, 0, 4.2]),
])
