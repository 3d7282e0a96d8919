// A whole world from its description: the road from the tunnel in, the
// entry gate with its worker, four three-lane stations in driving order,
// each with its side lanes, revenue levels, lane looks, workers and first-
// time flow, the zone that opens the worlds screen, the tutorials, the car
// spawner, the player and the scenery. A world file only picks a theme,
// its stations and their services; the prices come from economy.libsonnet.
//
// Accounts, flows and assets are named from the world's `name`, so that
// each world keeps its own; a station may keep older names of its own
// (`account`, `assets`, `flow`), since saves and preferences are found by
// them.
local bo = import 'bonuses.libsonnet';
local cam = import 'camera.libsonnet';
local ch = import 'characters.libsonnet';
local eco = import 'economy.libsonnet';
local fu = import 'fuel.libsonnet';
local gu = import 'guides.libsonnet';
local j = import 'joystick.libsonnet';
local l = import 'lanes.libsonnet';
local m = import 'money.libsonnet';
local pa = import 'painting.libsonnet';
local p = import 'props.libsonnet';
local re = import 'repair.libsonnet';
local s = import 'scene.libsonnet';
local ui = import 'screens.libsonnet';
local tc = import 'tire_change.libsonnet';
local ti = import 'tire_inflating.libsonnet';
local vip = import 'vip_car.libsonnet';
local wa = import 'washing.libsonnet';
local w = import 'world.libsonnet';
local z = import 'zones.libsonnet';

local ref(id) = { '$ref': id };

{
  // Where things stand along the road (world x; cars drive toward -x).
  gateX:: 7,
  firstStationX:: -7,
  // From one station's stands to the next: the lanes line up with a gap
  // between them for the revenue and worker zones.
  stationSpacing:: 16,
  stationX(i):: $.firstStationX - i * $.stationSpacing,
  // The step of the first station's flow from which bonuses may come: the
  // station, its first worker, its main lane's first level and its top lane
  // are bought by then.
  bonusFlowIndex:: 4,
  // Where the last station's cars rejoin the road, and where the road leaves.
  endX(n):: $.stationX(n - 1) - 15,
  tunnelOutX(n):: $.endX(n) - 22,
  // Where a lane sells its revenue levels and the station its workers, in
  // the lane's frame: on the paving past the exit, clear of the money piles,
  // the revenue zone on the lane's line and the worker zone in the gap on
  // the main lane's near side.
  local revenueZoneAt = [-6.3, 0, 0],
  local workerZoneAt = [-6.3, 0, w.laneSpacing / 2],
  local zoneSize = [2.6, 2.6],
  local gateBench = [0, 0, 2],  // in the gate lane's frame

  // A station of a world: `id` its object's name (ending in "Station"),
  // `name` its display name, `service` what it does (null: cars pass
  // through), `props` what marks it, `objects` more root objects it brings
  // (its tutorial, say). `workers`, when set, makes its worker
  // zone and its workers: { zone its id, make(laneId) the "Workers" child
  // of a lane, worker(laneId) the id of that lane's worker, ids(lanes) the
  // workers in hiring order, flow }.
  station(id, name, service=null, props=[], looks=null, workers=null, account=null, assets=null, flow=null, deluxeBonus=4, objects=[]):: {
    assert std.endsWith(id, 'Station') : id + ': a station name ends in "Station"',
    id: id,
    name: name,
    service: service,
    props: props,
    looks: looks,
    workers: workers,
    account: account,
    assets: assets,
    flow: flow,
    deluxeBonus: deluxeBonus,
    objects: objects,
  },

  // The washers of a washing station: one a lane, resting at the exit end
  // of its lane on the far side, clear of its benches, of the walk round
  // the car and of the exit's trigger.
  washers(zone, workerSkins, motion='WorkerSkinsMotion'):: {
    zone: zone,
    local seat = [-4.5, 0, -3.05],
    make(laneId)::
      s.object('Workers', children=[
        s.object('WasherSeat', id=laneId + 'Seat', position=seat, children=[
          p.mesh('Mat', 'Cylinder', { radius: 0.5, height: 0.03, segments: 20, color: '#e5645b' }, [0, 0.03, 0], castShadows=false),
        ]),
        wa.worker('Washer',
                  laneId + 'Washer',
                  seat,
                  laneId + 'Seat',
                  laneId,
                  sponge=laneId + 'Sponge',
                  jet=laneId + 'Jet',
                  skins=workerSkins(laneId + 'Washer'),
                  motion=motion) + { active: false, rotation: { euler: [0, 90, 0] } },
      ]),
    worker(laneId):: laneId + 'Washer',
    ids(lanes):: [lanes.main + 'Washer', lanes.top + 'Washer', lanes.bottom + 'Washer'],
    flow:: ['ActiveWorker', 'ActiveWorker', 'ActiveWorker', 'LevelUpWorker', 'LevelUpWorker', 'LevelUpWorker'],
  },

  // The pumpers, fuelers, mechanics and tire changers of their stations:
  // one a lane, resting where the washers do, on the far side of the exit
  // end, clear of the benches on the near side; each serves its lane with
  // that lane's benches of `service`. Hired and raised as the washers are.
  local laneWorkers(zone, workerSkins, motion, suffix, matColor, makeWorker) = {
    zone: zone,
    local seat = [-4.5, 0, -3.05],
    make(laneId)::
      s.object('Workers', children=[
        s.object(suffix + 'Seat', id=laneId + 'Seat', position=seat, children=[
          p.mesh('Mat', 'Cylinder', { radius: 0.5, height: 0.03, segments: 20, color: matColor }, [0, 0.03, 0], castShadows=false),
        ]),
        makeWorker(laneId, seat, workerSkins(laneId + suffix)) + { active: false, rotation: { euler: [0, 90, 0] } },
      ]),
    worker(laneId):: laneId + suffix,
    ids(lanes):: [lanes.main + suffix, lanes.top + suffix, lanes.bottom + suffix],
    flow:: ['ActiveWorker', 'ActiveWorker', 'ActiveWorker', 'LevelUpWorker', 'LevelUpWorker', 'LevelUpWorker'],
  },
  pumpers(zone, workerSkins, service, motion='WorkerSkinsMotion')::
    laneWorkers(zone, workerSkins, motion, 'Pumper', '#e5645b', function(laneId, seat, skins)
      ti.worker('Pumper', laneId + 'Pumper', seat, laneId + 'Seat', laneId, pumps=service.lane(laneId).benches, skins=skins, motion=motion)),
  fuelers(zone, workerSkins, service, motion='WorkerSkinsMotion')::
    laneWorkers(zone, workerSkins, motion, 'Fueler', '#e5645b', function(laneId, seat, skins)
      fu.worker('Fueler', laneId + 'Fueler', seat, laneId + 'Seat', laneId, service.lane(laneId).benches, skins=skins, motion=motion)),
  // A mechanic rests past the hood's bench (`service` is repair.service()).
  mechanics(zone, workerSkins, service, motion='WorkerSkinsMotion')::
    laneWorkers(zone, workerSkins, motion, 'Mechanic', '#7a5cc9', function(laneId, seat, skins)
      re.worker('Mechanic',
                laneId + 'Mechanic',
                seat,
                laneId + 'Seat',
                laneId,
                service.benchIds(laneId),
                service.binId(laneId),
                skins=skins,
                motion=motion)),
  // A tire changer rests across the car from the rack and the bin.
  tireChangers(zone, workerSkins, motion='WorkerSkinsMotion')::
    laneWorkers(zone, workerSkins, motion, 'Changer', '#3d4455', function(laneId, seat, skins)
      tc.worker('Changer',
                laneId + 'Changer',
                seat,
                laneId + 'Seat',
                laneId,
                laneId + 'Tires',
                laneId + 'Bin',
                laneId + 'TireWait',
                skins=skins,
                motion=motion)),
  // The painters of a painting station: one a lane, resting behind the far
  // wall between the far buckets, off the walk round the car and out of
  // every bench's volume. Each tries its lane's buckets in colour order.
  painters(zone, workerSkins, motion='WorkerSkinsMotion'):: {
    zone: zone,
    local seat = [0, 0, -3.2],
    make(laneId)::
      local benches = pa.service().lane(laneId).benches;
      s.object('Workers', children=[
        s.object('PainterSeat', id=laneId + 'Seat', position=seat, children=[
          p.mesh('Mat', 'Cylinder', { radius: 0.5, height: 0.03, segments: 20, color: '#e5645b' }, [0, 0.03, 0], castShadows=false),
        ]),
        pa.worker('Painter',
                  laneId + 'Painter',
                  seat,
                  laneId + 'Seat',
                  laneId,
                  gun=benches[0],
                  buckets=benches[1:],
                  skins=workerSkins(laneId + 'Painter'),
                  motion=motion) + { active: false },
      ]),
    worker(laneId):: laneId + 'Painter',
    ids(lanes):: [lanes.main + 'Painter', lanes.top + 'Painter', lanes.bottom + 'Painter'],
    flow:: ['ActiveWorker', 'ActiveWorker', 'ActiveWorker', 'LevelUpWorker', 'LevelUpWorker', 'LevelUpWorker'],
  },

  // The first-time flow of a station: it opens, then each lane is bought
  // and raised in turn, a lane's first level before the next lane, and the
  // workers (when it has any) hired as lanes open and raised between.
  flowSteps(st, lanes, workerZone)::
    local rev(key, level) = gu.condition(lanes[key] + 'RevenueZone', level);
    local hire(level) = if workerZone == null then [] else [[gu.condition(workerZone, level)]];
    [[gu.condition(st + 'Zone')]]
    + hire(1)
    + [[rev('main', 1)], [gu.condition(st + 'TopZone')]]
    + hire(2)
    + [[rev('top', 1), rev('main', 2)], [gu.condition(st + 'BottomZone')]]
    + hire(3)
    + [[rev('bottom', 1), rev('top', 2)]]
    + hire(4)
    + [[rev('main', 3), rev('bottom', 2)]]
    + hire(5)
    + [[rev('top', 3), rev('bottom', 3)]]
    + hire(6),

  // The world. `world` holds:
  //   name      prefix of accounts, flows and assets ('Meadow')
  //   save      its save asset; look its render settings asset
  //   theme     scenery.libsonnet's colours; scenery the verges' objects
  //   lanes     lanes.libsonnet's default looks (gate, vip, main, top, bottom)
  //   skins     the lane looks on sale; laneIcons their card pictures, as skinsByLevel's icons
  //   workerSkins(id) the looks of a worker
  //   sun       colour, intensity, shadowStrength and euler of the light
  //   requests  the car request assets; models the car templates;
  //             vipModels the VIP car templates (CarVIP when left out)
  //   guides    object names of the gate and washing tutorials (once-per-install keys)
  //   gate      { account, flow }
  //   stations  four stations made by `station`, the first a washing one
  //   worldZone where the zone that opens the worlds screen stands, [x, z]
  //   paving    (optional) colours of the lots under the lanes, of the
  //             tarmac between them and of its markings, { lot, tarmac, marking }
  scene(world)::
    local n = std.length(world.stations);
    local name = world.name;
    local ids = [st.id for st in world.stations];
    local first = world.stations[0];
    local firstAssets = if first.assets != null then first.assets else name + first.id;
    local lanesOf(id) = { top: id + 'TopLane', main: id + 'MainLane', bottom: id + 'BottomLane' };
    local firstLanes = lanesOf(first.id);
    local workerZoneOf(st) = if st.workers == null then null else st.workers.zone;
    local firstWorkerZone = workerZoneOf(first);
    local endX = $.endX(n);
    local paving = { lot: '#a29b8b', tarmac: '#5b6170', marking: '#ffffff' } + std.get(world, 'paving', {});
    local gateExit = $.gateX - w.laneLength / 2;
    // What the services beyond washing give the player.
    local looks = bo.playerLooks('player');
    local kits = [
      { states: [], kit: [], children: [], fields: {} } + st.service.player('player')
      for st in world.stations
      if st.service != null && std.objectHasAll(st.service, 'player')
    ];

    local makeStation(i) =
      local st = world.stations[i];
      local x = $.stationX(i);
      local lanes = lanesOf(st.id);
      local account = if st.account != null then st.account else name + '_' + st.id;
      local assets = if st.assets != null then st.assets else name + st.id;
      local wz = workerZoneOf(st);
      local looks = if st.looks != null then st.looks else world.lanes;
      local revenueZone(key) = lanes[key] + 'RevenueZone';
      w.station(st.id,
                st.name,
                x,
                if i == 0 then 'Gate' else ids[i - 1],
                if i == n - 1 then 'End' else ids[i + 1],
                if i == 0 then gateExit else x + $.stationSpacing / 2,
                if i == n - 1 then endX else x - $.stationSpacing / 2,
                account,
                assets + 'Revenue',
                assets + 'Price',
                [assets + 'TopLanePrice', assets + 'BottomLanePrice'],
                looks,
                // Only the first station is on sale from the start; each next
                // one waits for the last lane of the one before it (below).
                locked=i > 0,
                // The gate shares the first station's skins entry, and sells none.
                stationId=i,
                teaser=l.teaser,
                props=[l.lot(3, color=paving.lot)]
                      + (if i == 0 then [l.forecourt('DriveIn', 4.6, 10, color=paving.tarmac, marksAt=7, marking=paving.marking)] else [])
                      + (if i == n - 1 then [l.forecourt('DriveOut', -4.6, -12, color=paving.tarmac, marksAt=-10, marking=paving.marking)]
                         else [l.forecourt('Link', -4, -$.stationSpacing + 4, color=paving.tarmac, marksAt=-10, marking=paving.marking)])
                      + st.props,
                service=st.service,
                deluxeBonus=st.deluxeBonus,
                upgrades=function(key, laneId) {
                  skinsByLevel: l.skinsByLevel(laneId, key, world.skins, icons=world.laneIcons),
                  fields: { _revenueZone: ref(revenueZone(key)) }
                          // The lane keeps its worker within its volume.
                          + (if st.workers != null then { _workers: [ref(st.workers.worker(laneId))] } else {}) + (
                    // The next station goes on sale once this one's last lane
                    // opens, when it is bought and again at every load, as
                    // lock flags are not saved.
                    if key == 'main' && i < n - 1 then
                      { _unlockBottomLaneEvent: [{ target: ref(st.id), method: 'UpdateNextStationZoneLocked' }] }
                    else {}
                  ),
                  zones: [
                    z.revenueZone(revenueZone(key),
                                  name + '_' + laneId + '_Revenue',
                                  assets + { top: 'Top', main: 'Main', bottom: 'Bottom' }[key] + 'RevenuePrice',
                                  revenueZoneAt,
                                  laneId,
                                  laneId + 'SkinCam',
                                  size=zoneSize,
                                  id=revenueZone(key)),
                  ] + (if key == 'main' && wz != null then [
                         z.workerZone(wz,
                                      account + '_Workers',
                                      assets + 'WorkerPrice',
                                      workerZoneAt,
                                      st.workers.ids(lanes),
                                      wz + 'Cam',
                                      st.workers.flow,
                                      size=zoneSize,
                                      id=wz),
                       ] else []),
                  children: (if st.workers != null then [st.workers.make(laneId)] else []) + [
                    // The close views of the skin screens, left alone when the lane shows.
                    // The lane's view stands back far enough to take in the lane's
                    // width, and aims at a point on the near side, so that the
                    // whole lane shows above the screen's panel along the bottom.
                    s.object('VCamLane', children=[
                      cam.skinView(laneId + 'SkinCam', [0, 13, 16], lookAt=laneId + 'SkinFocus'),
                      cam.focus(laneId + 'SkinFocus', [0, 0, 4]),
                    ] + (if key == 'main' && wz != null then [cam.workerView(wz + 'Cam')] else [])),
                  ],
                },
                children=[]);
    local stationFlow(i) =
      local st = world.stations[i];
      local flowId = if st.flow != null then st.flow else name + '_' + std.strReplace(st.id, 'Station', '') + 'Flow';
      gu.flow(std.strReplace(st.id, 'Station', '') + 'Flow', flowId, st.id, $.flowSteps(st.id, lanesOf(st.id), workerZoneOf(st)));
    local flowIds = [world.gate.flow] + [
      local st = world.stations[i];
      if st.flow != null then st.flow else name + '_' + std.strReplace(st.id, 'Station', '') + 'Flow'
      for i in std.range(0, n - 1)
    ];

    s.scene([
      // The world's root: its save, the player's account and the money it pays in.
      s.object('World', components=[
        { type: 'Garage.WorldLevel', fields: {
          _saveData: { '$asset': world.save },
          _renderSettingsData: { '$asset': world.look },
          _playerAccount: m.account(name + '_Player'),
          _defaultCurrency: { '$asset': 'Money' },
          _intro: { '$asset': 'Intro' },
          _player: ref('player'),
          _worldButton: ref('worldZone'),
        } },
      ]),

      // The gameplay view: it trails the player from the +Z side, where the
      // work on a parked car is done, near enough that he and a lane read on a
      // portrait screen. The real camera that shows it is the boot scene's.
      cam.managed('GameplayCamera',
                  [$.gateX, 16, 5 + 13],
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
        { type: 'Engine.Light', fields: { color: world.sun.color, intensity: world.sun.intensity, shadowStrength: world.sun.shadowStrength } },
      ]) + { rotation: { euler: world.sun.euler } },

      // The road, the gate and the stations in driving order.
      w.road('StartRoad', [[31, 0], [$.gateX + w.laneLength, 0]], visible=false),
      w.zone('Start', 'StartRoad', next='Gate'),
      // The gate bench stands by the barrier on the near side, beside the pile
      // its fees land on.
      w.gate('Gate',
             $.gateX,
             'Start',
             ids[0],
             $.gateX + w.laneLength,
             world.gate.account,
             name + 'GateFee',
             world.lanes,
             props=[l.lot(2, color=paving.lot)],
             bench=gateBench,
             workerZone='gateWorkerZone',
             workerIds=['gateWorker'],
             spawner='Cars',
             // The gate worker's zone is never locked: a lock, even lifted,
             // would bar the player from the barrier.
             zones=[
               z.workerZone('gateWorkerZone',
                            world.gate.account + '_Worker',
                            name + 'GateWorkerPrice',
                            [3.5, 0, 4.6],
                            ['gateWorker'],
                            'gateWorkerCam',
                            ['ActiveWorker'],
                            size=zoneSize,
                            id='gateWorkerZone',
                            // Its flow has no camera tour, so it is never offered.
                            offer=false),
             ],
             workers=[
               s.object('VCamLane', children=[cam.workerView('gateWorkerCam')]),
               s.object('Workers', children=[
                 // He stands on the bench's disc, facing the parked car.
                 ch.gateWorker('GateWorker',
                               'gateWorker',
                               gateBench,
                               'gateBenchTarget',
                               'gateBench',
                               skins=world.workerSkins('gateWorker'),
                               motion='WorkerSkinsMotion') + { active: false, rotation: { euler: [0, 180, 0] } },
               ]),
             ]),
    ] + [makeStation(i) for i in std.range(0, n - 1)] + [
      // The first-time flows: the gate's waits for its tutorial to play it;
      // each station's plays from the start and leads through every level
      // of its lanes and workers.
      gu.flow('GateFlow', world.gate.flow, 'Gate', [[gu.condition('gateWorkerZone')]], autoStart=false),
    ] + [stationFlow(i) for i in std.range(0, n - 1)] + [
      s.object('Ads', components=[
        { type: 'Garage.AdsController', fields: {
                                                  _worldFTUEManagers: [ref(f) for f in flowIds],
                                                  _player: ref('player'),
                                                  _vipVisualForMenu: ref('vipVisualForMenu'),
                                                }
                                                // Bonuses come once the first station's flow is well along.
                                                + bo.adsFields(flowIds[1], $.bonusFlowIndex) },
      ]),
      // What the offer screen's camera films, the VIP car's visual among the bonuses'.
      bo.studio(extra=[vip.menuVisual('vipVisualForMenu')]),
      // Where the worlds screen opens, once every flow is done.
      $.worldZone([world.worldZone[0], 0, world.worldZone[1]]),
    ] + gu.tutorial(world.guides.gate, 'Garage.GateTutoSequence', 'player', {
      _lane: ref('GateLane'),
      _toolBenches: [ref('gateBench')],
      _moneyDropZone: ref('GateLanePile'),
      _unlockZone: ref(first.id + 'Zone'),
      _checkMoney: true,
      // The first station's price: two gate fees pay it.
      _moneyNeededIfCheckMoney: eco.first(name, std.substr(firstAssets, std.length(name), std.length(firstAssets)), 'Price'),
      _workerZone: ref('gateWorkerZone'),
      _nextStationTutoSequence: ref(world.guides.washing),
      _gateFTUE: ref(world.gate.flow),
    }) + gu.tutorial(world.guides.washing, 'Garage.WashingTutoSequence', 'player', {
      _lane: ref(firstLanes.main),
      _toolBenches: [ref(firstLanes.main + 'Sponge'), ref(firstLanes.main + 'Jet')],
      _moneyDropZone: ref(firstLanes.main + 'Pile'),
      _unlockZone: ref(first.id + 'Zone'),
      _checkMoney: true,
      // A washed car's pay, picked up from the lane's pile.
      _moneyNeededIfCheckMoney: eco.worlds[name].firstCarPay,
      _hasAStepAfterBaseTuto: true,
      [if firstWorkerZone != null then '_workerUnlockZone']: ref(firstWorkerZone),
      _waterJetBench: ref(firstLanes.main + 'Jet'),
    }) + [
      w.road('EndRoad', [[endX, 0], [endX - 24, 0]], visible=false),
      w.zone('End', 'EndRoad', previous=ids[n - 1]),
      w.spawner('Cars',
                'Start',
                ['Gate'] + ids,
                'End',
                world.models,
                world.requests,
                firstStationZone=first.id + 'Zone',
                vipModels=std.get(world, 'vipModels', ['CarVIP'])),

      // The ground the player walks on, as far as it goes. Workers walk on
      // the navigation mesh of the ground round the gate and the stations.
      // The mesh is built over that ground and a little past it, not over
      // the whole floor.
      s.object('Ground', components=[
        { type: 'Engine.BoxCollider', fields: { size: [400, 1, 400], center: [0, -0.5, 0] } },
        { type: 'Engine.NavMeshSource', fields: {
          center: [($.gateX + 8 + endX) / 2, -0.5, 0],
          size: [$.gateX + 8 - endX, 1, 40],
          walkable: true,
        } },
        { type: 'Engine.NavMeshSurface', fields: {
          buildOnStart: true,
          volumeCenter: [($.gateX + 8 + endX) / 2, 0, 0],
          volumeSize: [$.gateX + 8 - endX + 4, 20, 44],
        } },
      ]),
      // The player: he starts on the verge by the gate, in no lane, and walks
      // with the stick; he carries the washing kit, and what every other
      // service of the world gives him (its `player(id)`: states, kit,
      // children and controller fields).
      // The looks of the running bonuses are his too.
      bo.withFigureParts(
        ch.player(position=[$.gateX, 0, 5],
                  extraStates=wa.washingStates('player', 'playerFollower') + std.flattenArrays([k.states for k in kits]),
                  controllerFields={ _painter: ref('playerBrush') } + std.foldl(function(a, k) a + k.fields, kits, {}) + looks.fields,
                  modelChildren=wa.washingKit('player') + std.flattenArrays([k.kit for k in kits]) + looks.modelChildren,
                  children=wa.followers('playerFollower') + std.flattenArrays([k.children for k in kits]) + looks.children),
        looks.figureParts
      ) + { rotation: { euler: [0, 180, 0] } },
      ui.canvas('Controls', sortingOrder=5, children=[j.default(id='joystick')]),
    ] + std.flattenArrays([st.objects for st in world.stations]) + world.scenery),

  // The zone that opens the worlds screen: a round pad with a globe, under
  // a padlock until the world's flows are all done. Its trigger takes the
  // player only.
  worldZone(position)::
    local k = 'worldZone';
    s.object('WorldZone', id=k, position=position, components=[
      { type: 'Garage.WorldZone', fields: {
        _trigger: ref(k + 'Trigger'),
        _padLock: ref(k + 'Lock'),
        _icon: ref(k + 'Icon'),
      } },
    ], children=[
      p.mesh('Pad', 'Cylinder', { radius: 1.5, height: 0.06, segments: 32, color: '#2f3a52' }, [0, 0.03, 0], castShadows=false),
      p.mesh('Ring', 'Cylinder', { radius: 1.62, height: 0.04, segments: 32, color: '#ffffff' }, [0, 0.02, 0], castShadows=false),
      s.object('Trigger', id=k + 'Trigger', components=[
        { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: [2.6, 2, 2.6], center: [0, 1, 0] } },
        { type: 'Garage.TriggerEvent', fields: { m_triggerWithLayers: 1 } },
      ]),
      s.object('Canvas', components=[
        {
          type: 'Engine.RectTransform',
          fields: { anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], pivot: [0.5, 0.5], sizeDelta: [260, 260] },
        },
        { type: 'Engine.Canvas', fields: { renderMode: 'WorldSpace' } },
      ], children=[
        s.object('Icon', id=k + 'Icon', components=[
          { type: 'Engine.RectTransform', fields: { anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], sizeDelta: [200, 200] } },
          { type: 'Engine.Image', fields: { sprite: { '$asset': 'MapIcon' }, raycastTarget: false } },
        ]),
        s.object('Lock', id=k + 'Lock', components=[
          { type: 'Engine.RectTransform', fields: { anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], sizeDelta: [170, 170] } },
          { type: 'Engine.Image', fields: { sprite: { '$asset': 'LockIcon' }, raycastTarget: false } },
        ]),
      ]) + { position: [0, 0.08, 0], rotation: { euler: [90, 180, 0] }, scale: [0.01, 0.01, 0.01] },
    ]),
}
