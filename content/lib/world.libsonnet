// The pieces a world's road is made of: roads on splines, car zones, lanes
// with their skins, money piles and exits, the entry gate, three-lane
// stations with their unlock zones, and the car spawner. Cars travel toward
// world -X; lanes of one index line up along X (index 1, the main lane, on
// the road's own line at z = 0; index 0 at -z, index 2 at +z). Roads and
// props of a lane are given in the lane's own frame, its stand at the origin.
local au = import 'audio.libsonnet';
local bo = import 'bonuses.libsonnet';
local m = import 'money.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local z = import 'zones.libsonnet';

local c = p.palette;
local ref(id) = { '$ref': id };

{
  laneSpacing:: 7.5,
  laneLength:: 8,
  laneWidth:: 6,
  laneTrigger:: [10.2, 2, 6.6],
  // Where bonuses stand on a lane whose service says nothing: on the near
  // side between the piles, and on the far side by the wall.
  bonusSpots:: [[0, 2.55], [0, -2.35]],

  // A road through `points` ([x, z] pairs, in the parent's frame): a spline
  // through them and the tarmac that shows it. The spline lists its points,
  // so the tarmac beside them is not taken for one. `visible` false keeps
  // the tarmac off.
  road(id, points, width=2.8, visible=true, color=c.road)::
    local n = std.length(points);
    s.object(id, id=id, components=[
      { type: 'Engine.Spline', fields: { points: [ref(id + 'P' + i) for i in std.range(0, n - 1)] } },
      { type: 'Garage.Road', fields: { _spline: ref(id), _visual: ref(id + 'Visual'), IsActive: true } },
    ], children=[
      s.object('P' + i, id=id + 'P' + i, position=[points[i][0], 0, points[i][1]])
      for i in std.range(0, n - 1)
    ] + [
      p.mesh(id + 'Tarmac',
             'Road',
             { points: [[pt[0], 0.048, pt[1]] for pt in points], width: width, color: color },
             id=id + 'Visual',
             castShadows=false) + { active: visible },
    ]),

  // A plain stretch of the road that cars drive through.
  zone(id, road, next=null, previous=null)::
    s.object(id, id=id, components=[
      { type: 'Garage.CarZone', fields: {
        _insideRoad: ref(road),
        [if next != null then '_nextCarZone']: ref(next),
        [if previous != null then '_previousCarZone']: ref(previous),
      } },
    ]),

  // How a lane looks: its floor, trim and stripes, and what stands on it.
  // `props` are extra objects of the skin, in the lane's frame.
  look(floor, trim=c.wall, stripe=c.marking, wall=c.wall, props=[]):: {
    floor: floor,
    trim: trim,
    stripe: stripe,
    wall: wall,
    props: props,
  },

  // A wall that sinks into the ground when the neighbouring lane opens.
  local sinkingWall(name, id, z, length, color) =
    s.object(name, id=id, position=[0, 0, z], components=[
      { type: 'Garage.MovableWall', fields: {} },
    ], children=[
      p.box('Wall', [length, 0.8, 0.3], color, position=[0, 0.4, 0], radius=0.12),
      p.box('Cap', [length + 0.1, 0.12, 0.4], c.kerb, position=[0, 0.84, 0], radius=0.05),
    ]),

  // A lane's exit door: two striped posts at the exit corners with a green
  // lamp each and an arrow on the floor between them. Cars drive between
  // the posts; the door sinks out of the way once the lane leads into an
  // open lane.
  exitDoor(id, width, color)::
    s.object('ExitDoor', id=id, position=[-$.laneLength / 2 + 0.35, 0, 0], components=[
      { type: 'Garage.LaneExit', fields: {} },
    ], children=[
      s.object('Post' + i, position=[0, 0, (if i == 0 then -1 else 1) * (width / 2 - 0.35)], children=[
        p.box('Foot', [0.55, 0.2, 0.55], c.lampPole, position=[0, 0.1, 0], radius=0.06),
        p.box('Pole', [0.32, 1.3, 0.32], color, position=[0, 0.85, 0], radius=0.12),
        p.box('Band', [0.34, 0.22, 0.34], '#ffffff', position=[0, 1.05, 0], radius=0.06),
        p.sphere('Lamp', 0.2, '#5fe07a', position=[0, 1.62, 0], segments=12),
      ])
      for i in [0, 1]
    ] + [
      p.box('ArrowStem', [1.3, 0.075, 0.34], '#ffffff', position=[0.9, 0.045, 0], radius=0.01, castShadows=false),
      p.mesh('ArrowHead',
             'Extrude',
             { outline: [[0, 0.55], [0, -0.55], [-0.7, 0]], depth: 0.06, color: '#ffffff' },
             [0.25, 0.05, 0],
             rotation=[90, 0, 0],
             castShadows=false),
    ]),

  // One skin of a lane: floor, entry stripe, the two side walls and the exit
  // arch, in the colours of `look`. `nearWall` false leaves out the wall on
  // the camera's side, which would hide what stands behind it.
  // `skinId` (1, 2, 3) and `level` name a skin sold at a revenue level;
  // `overview` is the picture its card shows.
  skin(id, look, width=$.laneWidth, length=$.laneLength, exitDoor=true, walls=true, nearWall=true, skinId=0, level=0, overview=null)::
    s.object(id, id=id, components=[
      { type: 'Garage.SkinLane', fields: {
        [if skinId != 0 then '_id']: skinId,
        [if level != 0 then '_level']: level,
        [if overview != null then '_overview']: { '$asset': overview },
        [if walls then '_topWall']: ref(id + 'Top'),
        [if walls && nearWall then '_bottomWall']: ref(id + 'Bottom'),
        [if exitDoor then '_exitWall']: ref(id + 'Exit'),
      } },
    ], children=[
                 p.box('Floor', [length, 0.06, width], look.floor, position=[0, 0.03, 0], radius=0.03, castShadows=false),
                 p.box('TrimIn', [0.3, 0.08, width], look.trim, position=[length / 2 - 0.15, 0.04, 0], radius=0.03, castShadows=false),
                 p.box('TrimOut', [0.3, 0.08, width], look.trim, position=[-length / 2 + 0.15, 0.04, 0], radius=0.03, castShadows=false),
                 p.box('StopLine', [0.22, 0.075, width * 0.55], look.stripe, position=[-2.6, 0.045, 0], radius=0.01, castShadows=false),
                 p.box('BayL', [length * 0.62, 0.075, 0.16], look.stripe, position=[0, 0.045, -1.55], radius=0.01, castShadows=false),
                 p.box('BayR', [length * 0.62, 0.075, 0.16], look.stripe, position=[0, 0.045, 1.55], radius=0.01, castShadows=false),
               ] + (if walls then [
                      sinkingWall('TopWall', id + 'Top', -width / 2 + 0.15, length, look.wall),
                    ] + (if nearWall then [sinkingWall('BottomWall', id + 'Bottom', width / 2 - 0.15, length, look.wall)] else [])
                    else [])
               + (if exitDoor then [$.exitDoor(id + 'Exit', width, look.wall)] else [])
               + look.props),

  // A lane: its stand at (x, z), front, inside and back roads (lists of
  // [x, z] in the lane's frame; the inside road runs across the stand), its
  // default skin, the exit trigger, its money piles and its own trigger
  // round the stand. `account` names its money; `revenue` is a stat asset.
  // `skinsByLevel` lists, for each revenue level on sale, its three skins
  // (ids 1, 2, 3), made by `skin`; `zones` stand under "UnlockZones", which
  // showing the lane leaves alone. `bonusSpots` ([x, z] pairs) are where
  // rewarded bonuses may stand: off the road, the walk's corners, the piles
  // and the benches, inside the lane's trigger.
  lane(id,
       station,
       x,
       z,
       front,
       back,
       look,
       account,
       revenue=null,
       type='Garage.BaseLane',
       extra={},
       skin=null,
       children=[],
       visibleRoads=true,
       skinsByLevel=[],
       zones=[],
       bonusSpots=$.bonusSpots)::
    local half = $.laneLength / 2;
    s.object(id, id=id, position=[x, 0, z], components=[
      // Encloses the walk round any parked car with 1.5 to spare, and the
      // benches at the entry corners.
      { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: $.laneTrigger, center: [0, 1, 0] } },
      { type: type, fields: {
        _station: ref(station),
        _frontRoad: ref(id + 'Front'),
        _insideRoad: ref(id + 'Inside'),
        _backRoad: ref(id + 'Back'),
        _defaultSkin: ref(id + 'Skin'),
        _exitTrigger: ref(id + 'ExitTrigger'),
        _currencyType: { '$asset': 'Money' },
        _account: m.account(account),
        _vipAccount: m.account(account + '_VIP'),
        _moneyDroppedStack: ref(id + 'Pile'),
        _vipMoneyDroppedStack: ref(id + 'VipPile'),
        _rvSpotsContainer: ref(id + 'BonusSpots'),
        _audioObjectDropMoney: ref(id + 'MoneySound'),
        _audioObjectToolFinished: ref(id + 'StepSound'),
        [if revenue != null then '_revenueStat']: { '$asset': revenue },
        [if skinsByLevel != [] then '_skinsByLevels']: [
          { _standard01: ref(level[0].id), _standard02: ref(level[1].id), _deluxe: ref(level[2].id) }
          for level in skinsByLevel
        ],
      } + extra },
    ], children=[
      // The car's pay falling, and each service step done.
      au.player('MoneySound', 'DropMoney', id + 'MoneySound'),
      au.player('StepSound', 'ToolFinished', id + 'StepSound'),
      s.object('Roads', children=[
        $.road(id + 'Front', front, visible=visibleRoads),
        $.road(id + 'Inside', [[half, 0], [-half, 0]], visible=visibleRoads),
        $.road(id + 'Back', back, visible=visibleRoads),
      ]),
      // Skins are grandchildren: the holder hides with the lane, and the
      // lane shows the skin it chooses.
      s.object('Skins', children=[
        (if skin != null then skin else $.skin(id + 'Skin', look)) + { name: 'DefaultSkin', active: false },
      ] + [sk { active: false } for level in skinsByLevel for sk in level]),
      s.object('ExitTrigger', id=id + 'ExitTrigger', position=[-half - 0.3, 0, 0], components=[
        { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: [1.4, 2, $.laneWidth - 0.8], center: [0, 1, 0] } },
        { type: 'Garage.TriggerEvent', fields: { m_triggerWithLayers: 1 } },
      ]),
      $.pile(id + 'Pile', [-1.9, 0.06, 2.35]),
      $.pile(id + 'VipPile', [1.9, 0.06, 2.35]),
      bo.spots(id, bonusSpots),
    ] + (if zones != [] then [s.object('UnlockZones', children=zones)] else []) + children),

  // A lane's money pile: banknotes scattered on a small patch by the stand.
  pile(id, position)::
    m.moneyPile('Pile', position, 'Money', id=id, settings={
      _squareBound: [1.5, 0.6],
      _offset: [-0.75, 0, -0.3],
      _max: 30,
      _minDistance: 0.26,
    }) + { name: if std.endsWith(id, 'VipPile') then 'VipPile' else 'Pile' },

  // The entry gate: the VIP lane (index 0) and the normal lane (index 1),
  // whose barrier rises for each car the gate bench lets through. Cars come
  // in at x = from and leave the gate at the end of its inside road.
  // `bench` places the gate bench in the normal lane's frame; `workerZone`
  // (an id) hires the worker who then operates it, and `workers` are more
  // children of the normal lane, in its frame; `workerIds` the workers among
  // them, whom the lane keeps within its volume.
  gate(id, x, previous, next, from, account, revenue, looks, props=[], bench=null, workerZone=null, workers=[], workerIds=[], zones=[], spawner=null)::
    local normal = id + 'Lane';
    local half = $.laneLength / 2;
    local dz = $.laneSpacing;
    s.object(id, id=id, components=[
      { type: 'Garage.GateStation', fields: {
        _lanes: [ref(id + 'VipLane'), ref(normal)],
        _previousCarZone: ref(previous),
        _nextCarZone: ref(next),
        StationName: 'Gate',
        CarExitDelay: 0.5,
        // It asks the spawner for the VIP car.
        [if spawner != null then '_stationManager']: ref(spawner),
      } },
    ], children=[
      $.lane(id + 'VipLane',
             id,
             x,
             -dz,
             [[from - x + 5, dz], [from - x + 2, dz], [half + 1.5, 0], [half, 0]],
             [[-half, 0], [-half - 2, 0]],
             looks.vip,
             account + '_VipLane',
             revenue,
             // On the far side, clear of the VIP car's offer and the ropes.
             bonusSpots=[[-2, -1.95], [2, -1.95]]),
      $.lane(normal,
             id,
             x,
             0,
             [[from - x, 0], [half, 0]],
             [[-half, 0], [-half - 2, 0]],
             looks.gate,
             account,
             revenue,
             // Open on the near side: the bench and the fees are there.
             skin=$.skin(normal + 'Skin', looks.gate, exitDoor=false, nearWall=false) + {
               components: [
                 comp { fields+: { _exitWall: ref(id + 'Barrier') } }
                 for comp in super.components
               ],
               children+: [$.barrier(id)],
             },
             // A plain lane with its light off, so that a tutorial can follow its cars.
             type='Garage.Lane',
             extra={ _displayTrafficLight: false }
                   + (if bench != null then { _characterToolBenches: [ref('gateBench')] } else {})
                   + (if workerIds != [] then { _workers: [ref(w) for w in workerIds] } else {}),
             zones=zones,
             // Clear of the bench, the barrier and the booth.
             bonusSpots=[[3.5, 2.55], [-1.6, -2.3]],
             children=[$.booth([1.2, 0, -3.75])] + (if bench != null then [$.gateBench(bench, workerZone=workerZone)] else []) + workers),
      s.object('Props', position=[x, 0, 0], children=props),
    ]),

  // The gate's barrier: a striped pole on a post by the exit, turned up by
  // its GateExit about the pole's own Z. The pole lies along its local X,
  // which the quarter turn of the barrier points across the lane.
  barrier(id)::
    s.object('Barrier', id=id + 'Barrier', position=[-$.laneLength / 2 + 0.6, 0, 2.7], components=[
      { type: 'Garage.GateExit', fields: { _barrier: ref(id + 'Pole') } },
    ], children=[
      p.box('Foot', [0.7, 0.3, 0.7], c.lampPole, position=[0, 0.15, 0], radius=0.08),
      p.box('Post', [0.4, 1.1, 0.4], '#f2c14e', position=[0, 0.8, 0], radius=0.1),
      s.object('Pole', id=id + 'Pole', position=[0, 1.15, 0], children=[
        p.box('Bar', [5, 0.18, 0.18], '#ffffff', position=[2.6, 0, 0], radius=0.07),
      ] + [
        p.box('Stripe' + i, [0.55, 0.2, 0.2], '#e2453c', position=[0.8 + i * 1.1, 0, 0], radius=0.07)
        for i in std.range(0, 3)
      ] + [s.object('Tip', children=[p.sphere('Ball', 0.16, '#e2453c', segments=10)], position=[5.1, 0, 0])]),
    ]) + { rotation: { euler: [0, 90, 0] } },

  // The toll booth: a little cabin with a window toward the lane and a
  // striped awning.
  booth(position)::
    s.object('Booth', position=position, children=[
      p.box('Base', [2.6, 0.3, 1.6], c.kerb, position=[0, 0.15, 0], radius=0.08),
      p.box('Walls', [2.2, 2.1, 1.3], '#fdf3e1', position=[0, 1.35, 0], radius=0.16),
      p.box('Window', [1.5, 0.8, 0.08], '#bfe2f6', position=[0, 1.6, 0.67], radius=0.05),
      p.box('Sill', [1.7, 0.1, 0.25], '#e5645b', position=[0, 1.15, 0.75], radius=0.04),
      p.box('Roof', [2.8, 0.3, 1.9], '#e5645b', position=[0, 2.55, 0], radius=0.12),
      p.box('RoofStripe', [2.82, 0.1, 1.92], '#ffffff', position=[0, 2.4, 0], radius=0.04),
      p.box('Sign', [1.8, 0.55, 0.16], '#f2c14e', position=[0, 3.05, 0.4], radius=0.12),
      p.box('SignBar', [1.2, 0.12, 0.18], '#ffffff', position=[0, 3.05, 0.42], radius=0.04),
    ]),

  // The gate's bench: a white disc painted by the barrier. A character standing
  // on it lets the parked car through, once per short gauge. Put its id in
  // the gate lane's `_characterToolBenches`; `workerZone` (an id) is the
  // zone that hires the gate worker, after which only he operates it.
  gateBench(position, id='gateBench', name='GateToolBench', workerZone=null, size=1.6)::
    s.object(name, id=id, position=position, components=[
      { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: [size, 2, size], center: [0, 1, 0] } },
      { type: 'Garage.GateToolBench', fields: {
        _trigger: ref(id),
        _interactionTarget: ref(id + 'Target'),
        [if workerZone != null then '_workerZone']: ref(workerZone),
      } },
    ], children=[
      s.object('Target', id=id + 'Target'),
      p.mesh('Marker',
             'Cylinder',
             { radius: size / 2 - 0.1, height: 0.02, segments: 24, color: '#ffffff' },
             [0, 0.085, 0],  // over the lane's floor
             castShadows=false),
    ]),

  // A three-lane service station at x: its top, main and bottom lanes, the
  // zone that opens it (on the main lane's stand) and the two zones of its
  // side lanes (on the side lanes' stands, shown with the main lane). The
  // side zones start locked, and the main lane frees them each time it
  // opens, so also at every load. `teaser` stands while the station is closed; `props`
  // mark the station and stay. Cars come in at x = from on the road's line
  // and leave at x = to on it; `deluxeBonus` is what a lane's deluxe look
  // adds to its revenue. `service` is what the station does (see
  // washing.libsonnet): its type, its own fields, and each lane's benches
  // and objects; without one, cars only pass through. `upgrades(key,
  // laneId)`, for the lanes 'top', 'main' and 'bottom', gives what a lane
  // sells and holds beyond that: `skinsByLevel`, `zones`, `fields` of the
  // lane and `children`, each optional.
  station(id,
          name,
          x,
          previous,
          next,
          from,
          to,
          account,
          revenue,
          prices,
          sidePrices,
          looks,
          locked=false,
          stationId=0,
          deluxeBonus=0,
          teaser=[],
          props=[],
          service=null,
          upgrades=null,
          children=[])::
    local half = $.laneLength / 2;
    local dz = $.laneSpacing;
    local zoneId = id + 'Zone';
    local mainId = id + 'MainLane';
    local laneIds = [id + 'TopLane', mainId, id + 'BottomLane'];
    local served(laneId) = if service == null then { benches: [], children: [] } else service.lane(laneId);
    local spots = if service != null && std.objectHasAll(service, 'bonusSpots') then service.bonusSpots else $.bonusSpots;
    local benches(laneId) = { _characterToolBenches: [ref(b) for b in served(laneId).benches] };
    // One price asset for both side lanes, or a list of the top's and the bottom's.
    local sidePrice(i) = if std.isArray(sidePrices) then sidePrices[i] else sidePrices;
    local upgrade(key, laneId) = { skinsByLevel: [], zones: [], fields: {}, children: [] }
                                 + (if upgrades == null then {} else upgrades(key, laneId));
    local frontTo(side) = [[from - x, -side], [from - x - 1.5, -side], [half + 1.5, 0], [half, 0]];
    local backTo(side) = [[-half, 0], [-half - 1.5, 0], [to - x + 1.5, -side], [to - x, -side]];
    local sideLane(laneId, key, side, look, suffix) =
      local u = upgrade(key, laneId);
      $.lane(laneId,
             id,
             x,
             side,
             frontTo(side),
             backTo(side),
             look,
             account + suffix,
             revenue,
             type='Garage.Lane',
             extra={ _displayTrafficLight: false } + benches(laneId) + u.fields,
             skinsByLevel=u.skinsByLevel,
             zones=u.zones,
             bonusSpots=spots,
             children=served(laneId).children + u.children);
    local main = upgrade('main', mainId);
    s.object(id, id=id, components=[
      { type: if service == null then 'Garage.PassThroughStation' else service.type, fields: {
        _lanes: [ref(l) for l in laneIds],
        _previousCarZone: ref(previous),
        _nextCarZone: ref(next),
        _stationZone: ref(zoneId),
        [if teaser != [] then '_teasingPanel']: ref(id + 'Teaser'),
        _displayTopAndBotRoadsOnUnlockMain: true,
        StationName: name,
        Id: stationId,
        _deluxeRevenueBonus: deluxeBonus,
      } + (if service == null then {} else service.fields(laneIds)) },
    ], children=[
                 sideLane(id + 'TopLane', 'top', -dz, looks.top, '_Top'),
                 $.lane(mainId,
                        id,
                        x,
                        0,
                        frontTo(0),
                        backTo(0),
                        looks.main,
                        account + '_Main',
                        revenue,
                        type='Garage.MainLane',
                        extra={
                          _displayTrafficLight: false,
                          _topLaneZone: ref(id + 'TopZone'),
                          _bottomLaneZone: ref(id + 'BottomZone'),
                        } + benches(mainId) + main.fields,
                        skinsByLevel=main.skinsByLevel,
                        bonusSpots=spots,
                        // The side lanes' zones stand with the lane's own, which showing
                        // the lane leaves alone: they are locked until the station opens, and
                        // a first-time flow that hides them finds them awake.
                        zones=main.zones + [
                          z.zone(id + 'TopZone', account + '_TopLaneZone', sidePrice(0), [0, 0, -dz], size=[3, 3], locked=true, id=id + 'TopZone'),
                          z.zone(id + 'BottomZone', account + '_BottomLaneZone', sidePrice(1), [0, 0, dz], size=[3, 3], locked=true, id=id + 'BottomZone'),
                        ],
                        children=served(mainId).children + main.children),
                 sideLane(id + 'BottomLane', 'bottom', dz, looks.bottom, '_Bottom'),
                 z.zone(zoneId, account + '_Zone', prices, [x, 0, 0], size=[3.4, 3.4], locked=locked, id=zoneId, offer=false),
               ] + (if teaser != [] then [s.object('Teaser', id=id + 'Teaser', position=[x, 0, 0], children=teaser)] else [])
               + [s.object('Props', position=[x, 0, 0], children=props)] + children),

  // A lane revenue stat: `formula` of the lane's level, from level 0 on.
  revenue(formula):: {
    type: 'BriskTools.Tierkit.IncrementalStat',
    fields: { valueProgressionType: 'Formula', valueFormula: formula },
  },

  // The car spawner: `models` and `vipModels` are template names, `requests` asset names.
  spawner(id, start, stations, end, models, requests, firstStationZone=null, vipModels=[])::
    s.object(id, id=id, components=[
      { type: 'Garage.StationsManager', fields: {
        _carRefs: [{ '$template': mo } for mo in models],
        _vipCarRefs: [{ '$template': mo } for mo in vipModels],
        _carDataRefs: [{ '$asset': r } for r in requests],
        _startCarZone: ref(start),
        _stations: [ref(st) for st in stations],
        _endCarZone: ref(end),
        [if firstStationZone != null then '_firstStationZone']: ref(firstStationZone),
      } },
    ]),
}
