// Meadow: the first world, a sunny roadside in the green hills. Cars come
// out of a tunnel at +X, stop at the gate, cross the first station and
// drive on into a tunnel at -X.
local cam = import 'camera.libsonnet';
local ch = import 'characters.libsonnet';
local gu = import 'guides.libsonnet';
local j = import 'joystick.libsonnet';
local l = import 'lanes.libsonnet';
local m = import 'money.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'scenery.libsonnet';
local ui = import 'screens.libsonnet';
local wa = import 'washing.libsonnet';
local w = import 'world.libsonnet';
local z = import 'zones.libsonnet';

local ref(id) = { '$ref': id };

local gateX = 7;
local gateBench = [0, 0, 2];  // in the gate lane's frame
// A washing worker rests at the exit end of its lane on the far side, clear
// of its benches, of the walk round the car and of the exit's trigger.
local washerSeat = [-4.5, 0, -3.05];
local workerSkins(id) = ch.workerSkins(id, ch.meadowWorkerLooks(), overview=ch.meadowWorkerIcons);
// Where a lane sells its revenue levels and the station its workers, in
// the lane's frame: on the paving past the exit, clear of the money piles,
// the revenue zone on the lane's line and the worker zone in the gap on the
// main lane's near side.
local revenueZoneAt = [-6.3, 0, 0];
local workerZoneAt = [-6.3, 0, w.laneSpacing / 2];
local zoneSize = [2.6, 2.6];
local station = 'WashingStation';
local lanes = { top: station + 'TopLane', main: station + 'MainLane', bottom: station + 'BottomLane' };
local revenueZone(key) = lanes[key] + 'RevenueZone';
local washWorkerZone = 'washWorkerZone';
local washer(laneId) =
  s.object('Workers', children=[
    s.object('WasherSeat', id=laneId + 'Seat', position=washerSeat, children=[
      p.mesh('Mat', 'Cylinder', { radius: 0.5, height: 0.03, segments: 20, color: '#e5645b' }, [0, 0.03, 0], castShadows=false),
    ]),
    wa.worker('Washer',
              laneId + 'Washer',
              washerSeat,
              laneId + 'Seat',
              laneId,
              sponge=laneId + 'Sponge',
              jet=laneId + 'Jet',
              skins=workerSkins(laneId + 'Washer'),
              motion='WorkerSkinsMotion') + { active: false, rotation: { euler: [0, 90, 0] } },
  ]);
local stationX = -7;
local gateExit = gateX - w.laneLength / 2;

s.scene([
  // The world's root: its save, the player's account and the money it pays in.
  s.object('World', components=[
    { type: 'Garage.WorldLevel', fields: {
      _saveData: { '$asset': 'MeadowSave' },
      _playerAccount: m.account('Meadow_Player'),
      _defaultCurrency: { '$asset': 'Money' },
      _intro: { '$asset': 'Intro' },
      _player: { '$ref': 'player' },
    } },
  ]),

  // The gameplay view: it trails the player from the +Z side, where the
  // work on a parked car is done, near enough that he and a lane read on a
  // portrait screen. The real camera that shows it is the boot scene's.
  cam.managed('GameplayCamera',
              [gateX, 16, 5 + 13],
              'player',
              fieldOfView=50,
              current=true,
              follow='player',
              offset=[0, 16, 13],
              damping=0.3),
  cam.visit('VisitCameraA'),
  cam.visit('VisitCameraB'),
  cam.flow(['VisitCameraA', 'VisitCameraB']),
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff1d6', intensity: 0.85, shadowStrength: 0.6 } },
  ]) + { rotation: { euler: [50, 150, 0] } },

  // The road, the gate and the stations in driving order.
  w.road('StartRoad', [[31, 0], [gateX + w.laneLength, 0]], visible=false),
  w.zone('Start', 'StartRoad', next='Gate'),
  // The gate bench stands by the barrier on the near side, beside the pile
  // its fees land on.
  w.gate('Gate',
         gateX,
         'Start',
         'WashingStation',
         gateX + w.laneLength,
         'Meadow_Gate',
         'MeadowGateFee',
         l.meadow,
         props=[l.lot(2)],
         bench=gateBench,
         workerZone='gateWorkerZone',
         // The gate worker's zone is never locked: a lock, even lifted,
         // would bar the player from the barrier.
         zones=[
           z.workerZone('gateWorkerZone',
                        'Meadow_Gate_Worker',
                        'MeadowGateWorkerPrice',
                        [3.5, 0, 4.6],
                        ['gateWorker'],
                        'gateWorkerCam',
                        ['ActiveWorker'],
                        size=zoneSize,
                        id='gateWorkerZone'),
         ],
         workers=[
           s.object('VCamLane', children=[cam.skinView('gateWorkerCam', offset=[0, 2.6, 4.2], fieldOfView=40)]),
           s.object('Workers', children=[
             // He stands on the bench's disc, facing the parked car.
             ch.gateWorker('GateWorker',
                           'gateWorker',
                           gateBench,
                           'gateBenchTarget',
                           'gateBench',
                           skins=workerSkins('gateWorker'),
                           motion='WorkerSkinsMotion') + { active: false, rotation: { euler: [0, 180, 0] } },
           ]),
         ]),
  w.station('WashingStation',
            'Washing',
            stationX,
            'Gate',
            'End',
            gateExit,
            -22,
            'Meadow_FirstStation',
            'MeadowFirstStationRevenue',
            'MeadowFirstStationPrice',
            ['MeadowFirstStationTopLanePrice', 'MeadowFirstStationBottomLanePrice'],
            l.meadow,
            teaser=l.teaser,
            props=[l.lot(3), l.forecourt('DriveIn', 4.6, 10), l.forecourt('DriveOut', -4.6, -12)] + l.washProps,
            service=wa.service(),
            // The deluxe look earns this much more a car.
            deluxeBonus=4,
            upgrades=function(key, laneId) {
              skinsByLevel: l.skinsByLevel(laneId, key, l.meadowSkins, icons=l.meadowIcons),
              fields: { _revenueZone: ref(revenueZone(key)) },
              zones: [
                z.revenueZone(revenueZone(key),
                              'Meadow_' + laneId + '_Revenue',
                              'MeadowFirstStation' + { top: 'Top', main: 'Main', bottom: 'Bottom' }[key] + 'RevenuePrice',
                              revenueZoneAt,
                              laneId,
                              laneId + 'SkinCam',
                              size=zoneSize,
                              id=revenueZone(key)),
              ] + (if key == 'main' then [
                     z.workerZone(washWorkerZone,
                                  'Meadow_FirstStation_Workers',
                                  'MeadowWashingWorkerPrice',
                                  workerZoneAt,
                                  [lanes.main + 'Washer', lanes.top + 'Washer', lanes.bottom + 'Washer'],
                                  'washWorkerCam',
                                  ['ActiveWorker', 'ActiveWorker', 'ActiveWorker', 'LevelUpWorker', 'LevelUpWorker', 'LevelUpWorker'],
                                  size=zoneSize,
                                  id=washWorkerZone),
                   ] else []),
              children: [
                washer(laneId),
                // The close views of the skin screens, left alone when the lane shows.
                s.object('VCamLane', children=[
                  cam.skinView(laneId + 'SkinCam', [0, 9.5, 9], lookAt=laneId),
                ] + (if key == 'main' then [cam.skinView('washWorkerCam', offset=[0, 2.6, 4.2], fieldOfView=40)] else [])),
              ],
            }),
  // The first-time flows: the gate's waits for its tutorial to play it;
  // the washing station's plays from the start and leads through every
  // level of its lanes and workers.
  gu.flow('GateFlow', 'Meadow_GateFlow', 'Gate', [[gu.condition('gateWorkerZone')]], autoStart=false),
  gu.flow('WashingFlow', 'Meadow_WashingFlow', station, [
    [gu.condition(station + 'Zone')],
    [gu.condition(washWorkerZone, 1)],
    [gu.condition(revenueZone('main'), 1)],
    [gu.condition(station + 'TopZone')],
    [gu.condition(washWorkerZone, 2)],
    [gu.condition(revenueZone('top'), 1), gu.condition(revenueZone('main'), 2)],
    [gu.condition(station + 'BottomZone')],
    [gu.condition(washWorkerZone, 3)],
    [gu.condition(revenueZone('bottom'), 1), gu.condition(revenueZone('top'), 2)],
    [gu.condition(washWorkerZone, 4)],
    [gu.condition(revenueZone('main'), 3), gu.condition(revenueZone('bottom'), 2)],
    [gu.condition(washWorkerZone, 5)],
    [gu.condition(revenueZone('top'), 3), gu.condition(revenueZone('bottom'), 3)],
    [gu.condition(washWorkerZone, 6)],
  ]),
  s.object('Ads', components=[
    { type: 'Garage.AdsController', fields: { _worldFTUEManagers: [ref('Meadow_GateFlow'), ref('Meadow_WashingFlow')] } },
  ]),
] + gu.tutorial('GateGuide', 'Garage.GateTutoSequence', 'player', {
  _lane: ref('GateLane'),
  _toolBenches: [ref('gateBench')],
  _moneyDropZone: ref('GateLanePile'),
  _unlockZone: ref(station + 'Zone'),
  _checkMoney: true,
  // The first station's price: two gate fees pay it.
  _moneyNeededIfCheckMoney: 15,
  _workerZone: ref('gateWorkerZone'),
  _nextStationTutoSequence: ref('WashingGuide'),
  _gateFTUE: ref('Meadow_GateFlow'),
}) + gu.tutorial('WashingGuide', 'Garage.WashingTutoSequence', 'player', {
  _lane: ref(lanes.main),
  _toolBenches: [ref(lanes.main + 'Sponge'), ref(lanes.main + 'Jet')],
  _moneyDropZone: ref(lanes.main + 'Pile'),
  _unlockZone: ref(station + 'Zone'),
  _checkMoney: true,
  // A washed car's pay, picked up from the lane's pile.
  _moneyNeededIfCheckMoney: 8,
  _hasAStepAfterBaseTuto: true,
  _workerUnlockZone: ref(washWorkerZone),
  _waterJetBench: ref(lanes.main + 'Jet'),
}) + [
  w.road('EndRoad', [[-22, 0], [-46, 0]], visible=false),
  w.zone('End', 'EndRoad', previous='WashingStation'),
  w.spawner('Cars',
            'Start',
            ['Gate', 'WashingStation'],
            'End',
            ['CarCompact', 'CarSedan', 'CarPickup', 'CarVan'],
            ['CarRequest'],
            firstStationZone='WashingStationZone'),

  // The ground the player walks on, as far as the grass goes.
  // Workers walk on the navigation mesh of the ground round the gate and
  // the stations.
  s.object('Ground', components=[
    { type: 'Engine.BoxCollider', fields: { size: [400, 1, 400], center: [0, -0.5, 0] } },
    { type: 'Engine.NavMeshSource', fields: { center: [-4, -0.5, 0], size: [60, 1, 40], walkable: true } },
    { type: 'Engine.NavMeshSurface', fields: { buildOnStart: true } },
  ]),
  // The player: he starts on the verge by the gate, in no lane, and walks
  // with the stick; he carries the washing kit.
  ch.player(position=[gateX, 0, 5],
            extraStates=wa.washingStates('player', 'playerFollower'),
            controllerFields={ _painter: { '$ref': 'playerBrush' } },
            modelChildren=wa.washingKit('player'),
            children=wa.followers('playerFollower')) + { rotation: { euler: [0, 180, 0] } },
  ui.canvas('Controls', sortingOrder=5, children=[j.default(id='joystick')]),
] + sc.verges(sc.themes.meadow))
