// Skin choices: a washing lane with a revenue zone and a worker zone beside
// it. Each revenue level-up opens the lane skin screen over a close view of
// the lane; the worker zone hires two washers and then raises them, which
// opens the worker skin screen over a view of the first one. The player
// starts with money enough for both.
local cam = import 'camera.libsonnet';
local ch = import 'characters.libsonnet';
local j = import 'joystick.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local scn = import 'scenery.libsonnet';
local sc = import 'screens.libsonnet';
local ss = import 'service_sample.libsonnet';
local t = import 'toolkit_sample.libsonnet';
local wa = import 'washing.libsonnet';
local w = import 'world.libsonnet';
local z = import 'zones.libsonnet';
local c = p.palette;
local ref(id) = { '$ref': id };

local size = 40;
local laneVolume = { size: [14.4, 2, 11.2], center: [0.6, 1, -2.2] };

// The three looks of a lane level, each with its card picture.
local laneLooks = [
  { look: w.look('#8fbfd8', trim='#ffffff', wall='#3d7fd0'), icon: 'LaneLookSky' },
  { look: w.look('#62c7a8', trim='#f2c14e', wall='#2f8f74'), icon: 'LaneLookMint' },
  { look: w.look('#9a7de0', trim='#f2c14e', stripe='#ffd84d', wall='#6a4cc0'), icon: 'LaneLookDeluxe' },
];
local laneSkinId(level, i) = 'washLaneL' + level + 'S' + i;
local laneSkin(level, i) =
  w.skin(laneSkinId(level, i), laneLooks[i - 1].look) + {
    active: false,
    components: [
      comp { fields+: { _id: i, _overview: { '$asset': laneLooks[i - 1].icon + 'Icon' } } }
      for comp in super.components
    ],
  };
local laneLevels = [1, 2, 3];

// A worker's look of one level: a vest and a cap over the figure, in the
// colours of its card picture.
local workerLooks = [
  { vest: '#3d8be0', cap: '#f4f1e8', icon: 'WorkerLookBlue', text: 'SPEED +33%' },
  { vest: '#4fc35a', cap: '#f39c34', icon: 'WorkerLookGreen', text: 'SPEED +33%' },
  { vest: '#8c7cff', cap: '#ffd84d', icon: 'WorkerLookDeluxe', text: 'SPEED +66%' },
];
local workerSkin(worker, i) =
  local look = workerLooks[i - 1];
  s.object('Look' + i, id=worker + 'Look' + i, active=false, components=[
    { type: 'Garage.SkinCharacter', fields: { _id: i, _text: look.text, _overview: { '$asset': look.icon + 'Icon' } } },
  ], children=[
    p.box('Vest', [0.58, 0.46, 0.4], look.vest, position=[0, 1.03, 0], radius=0.15),
    p.mesh('Cap', 'Sphere', { radius: 0.31, segments: 16, color: look.cap }, [0, 1.67, -0.02]) + { scale: [1, 0.62, 1] },
  ] + (if i == 3 then [p.sphere('Star', 0.09, '#ffd84d', position=[0, 1.9, 0.1], segments=10)] else []));

// A washer of the lane, hidden until the worker zone hires him.
local washer(name, id, position, seat) =
  wa.worker(name, id, position, seat, 'washLane') + {
    active: false,
    components: [
      if std.startsWith(comp.type, 'Garage.') && std.endsWith(comp.type, 'WorkerController') then comp { fields+: {
        _skinsByLevels: [{
          _standard01: ref(id + 'Look1'),
          _standard02: ref(id + 'Look2'),
          _deluxe: ref(id + 'Look3'),
        }],
        _camTargetToLookAt: ref(id + 'CamTarget'),
        _levelUpFx: ref(id + 'Fx'),
      } } else comp
      for comp in super.components
    ],
    children+: [
      s.object('Looks', children=[workerSkin(id, i) for i in [1, 2, 3]]),
      // Low, so the view shows him above the screen's panel.
      s.object('CamTarget', id=id + 'CamTarget', position=[0, 0.2, 0]),
      s.object('Fx', id=id + 'Fx', position=[0, 1, 0], components=[
        { type: 'Engine.ParticleSystem', fields: {
          materials: [{ '$asset': 'ZoneSparkle' }],
          playOnAwake: false,
          loop: false,
          duration: 0.6,
          rate: 0,
          bursts: [{ time: 0, count: 30 }],
          startLifetime: [0.5, 0.9],
          startSpeed: [2, 4],
          startSize: [0.15, 0.3],
          startColor: '#ffe26a',
          endColor: [1, 0.9, 0.4, 0],
          gravity: 3,
          shape: 'Sphere',
        } },
      ]),
    ],
  };

s.scene([
  t.input(),
  s.object('Vault', components=[
    { type: 'BriskTools.Vault.Vault', fields: { items: [{ '$asset': 'Money' }], formats: ['', 'K', 'M', 'B'] } },
  ]),
  // The real camera and the play view; the skin views outrank the play view while a screen is open.
  s.object('Camera', position=[1.8, 21, 11], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 50, clearMode: 'Skybox', farClip: 200 } },
    { type: 'Engine.CameraBrain' },
  ]),
  cam.focus('playFocus', [1.8, 0, -1.1]),
  s.object('PlayView', position=[1.8, 21, 11], components=[
    { type: 'Engine.VirtualCamera', fields: { priority: 0, lookAt: ref('playFocus'), lens: { fieldOfView: 50, farClip: 200 } } },
  ]),
  // Short of the lane, so the view shows it above the screen's panel.
  cam.focus('laneFocus', [0, 0, 3.2]),
  cam.skinView('laneSkinView', [0, 12.5, 10.5], lookAt='laneFocus'),
  cam.skinView('workerSkinView', offset=[0, 2.6, 4.2], fieldOfView=40),
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
  ]) + { rotation: { euler: [50, 150, 0] } },
  s.object('Ground', components=[
    { type: 'Engine.BoxCollider', fields: { size: [size, 1, size], center: [0, -0.5, 0] } },
    { type: 'Engine.NavMeshSource', fields: { center: [0, -0.5, 0], size: [size, 1, size], walkable: true } },
    { type: 'Engine.NavMeshSurface', fields: { buildOnStart: true } },
  ], children=[
    p.box('Grass', [200, 0.2, 200], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
    p.box('Yard', [14, 0.04, 14], '#a9a398', position=[0, 0.02, 0.2], radius=0.02, castShadows=false),
  ]),

  w.road('StartRoad', [[30, 0], [10, 0]]),
  w.zone('Start', 'StartRoad', next='WashingStation'),
  s.object('WashingStation', id='WashingStation', components=[
    { type: 'Garage.WashingStation', fields: {
      _lanes: [ref('washLane')],
      _previousCarZone: ref('Start'),
      _nextCarZone: ref('End'),
      _isUnlocked: true,
      StationName: 'Washing',
      _deluxeRevenueBonus: 5,
      CarExitDelay: 1,
      _waterMesh: [ref('washPuddle')],
    } },
  ], children=[
    w.lane('washLane',
           'WashingStation',
           0,
           0,
           [[10, 0], [w.laneLength / 2, 0]],
           [[-w.laneLength / 2, 0], [-12, 0]],
           laneLooks[0].look,
           'SkinsSample_Lane',
           revenue='SkinsSampleRevenue',
           type='Garage.MainLane',
           extra={
             _characterToolBenches: [ref('spongeBench'), ref('jetBench')],
             _displayTrafficLight: false,
             _revenueZone: ref('revenueZone'),
             _skinsByLevels: [
               { _standard01: ref(laneSkinId(l, 1)), _standard02: ref(laneSkinId(l, 2)), _deluxe: ref(laneSkinId(l, 3)) }
               for l in laneLevels
             ],
           },
           children=[
             s.object('LevelSkins', children=[laneSkin(l, i) for l in laneLevels for i in [1, 2, 3]]),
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
  w.zone('End', 'EndRoad', previous='WashingStation'),

  z.revenueZone('RevenueZone',
                'SkinsSample_Revenue',
                'SkinsSamplePrices',
                [-2.2, 0, 5.4],
                'washLane',
                'laneSkinView',
                stackPercent=25,
                id='revenueZone'),
  z.workerZone('WorkerZone',
               'SkinsSample_Workers',
               'SkinsSampleWorkerPrices',
               [3.2, 0, 5.4],
               ['washer', 'washer2'],
               'workerSkinView',
               ['ActiveWorker', 'ActiveWorker', 'LevelUpWorker'],
               stackPercent=25,
               id='workerZone'),

  s.object('WasherSeat', id='washerSeat', position=[6.3, 0, -2.6], children=[
    p.mesh('Mat', 'Cylinder', { radius: 0.55, height: 0.03, segments: 20, color: c.roof }, [0, 0.03, 0], castShadows=false),
  ]),
  s.object('WasherSeat2', id='washerSeat2', position=[6.3, 0, -4.4], children=[
    p.mesh('Mat', 'Cylinder', { radius: 0.55, height: 0.03, segments: 20, color: c.roof }, [0, 0.03, 0], castShadows=false),
  ]),
  washer('Washer', 'washer', [6.3, 0, -2.6], 'washerSeat'),
  washer('Washer2', 'washer2', [6.3, 0, -4.4], 'washerSeat2'),
  ch.player(position=[0.5, 0, 8.2],
            extraStates=wa.washingStates('player', 'playerFollower'),
            controllerFields={ _painter: ref('playerBrush') },
            modelChildren=wa.washingKit('player'),
            children=wa.followers('playerFollower')) + { rotation: { euler: [0, 180, 0] } },
  s.object('Sample', components=[
    ss.carLoop('CarCompact', ['CarRequest'], 'WashingStation'),
    { type: 'Garage.Samples.SkinsSample', fields: { _player: ref('player'), _startMoney: 400 } },
  ]),
  s.object('UI', components=[
    { type: 'Engine.Canvas', fields: { renderMode: 'ScreenSpaceOverlay' } },
    sc.scaler,
  ], children=[j.default(id='joystick')]),
  // The skin screens, made when a zone first asks for one.
  sc.registry(['RevenueMenu', 'WorkerMenu'], 'ScreenFadeIn', 'ScreenFadeOut'),
  (import 'ad_screens.libsonnet').advertisement(),

  scn.house('Shed', [0, 0, -10], size=[6, 2.8, 3]),
  p.tree('TreeA', [-8, 0, -7], 2.8),
  p.tree('TreeB', [8.5, 0, -6.5], 3.1),
  p.tree('TreeC', [-6.2, 0, 7.6], 2.4),
  p.tree('TreeD', [8.6, 0, 7.4], 2.6),
  scn.bush('BushA', [-5.5, 0, -7.5]),
  scn.bush('BushB', [5.2, 0, -7.8], 0.5),
  scn.flowers('Flowers', [4, 0, -8.5]),
  p.lamp('Lamp', [-6.2, 0, 4.2]),
])
