// The pieces a world's road is made of: roads on splines, car zones, lanes
// with their skins, the entry gate and the car spawner. Cars travel toward
// world -X; lanes of one index line up along X (index 1, the main lane, on
// the road's own line at z = 0; index 0 at -z, index 2 at +z).
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

local c = p.palette;
local ref(id) = { '$ref': id };

{
  laneSpacing:: 6,

  // A road from `from` to `to` (world x, at depth z): a spline of two points
  // and the tarmac that shows it. `visible` false keeps the tarmac off.
  road(id, from, to, z=0, width=3.6, visible=true)::
    local length = std.abs(to - from);
    s.object(id, id=id, components=[
      { type: 'Engine.Spline', fields: {} },
      { type: 'Garage.Road', fields: { _spline: ref(id), _visual: ref(id + 'Visual'), IsActive: true } },
    ], children=[
      s.object('From', position=[from, 0, z]),
      s.object('To', position=[to, 0, z]),
      p.mesh(id + 'Tarmac',
             'Road',
             { points: [[from, 0.015, z], [to, 0.015, z]], width: width, color: c.road },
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

  // A lane's floor, side walls, entrance and exit, as one skin of it. The
  // lane's stand is the skin's origin; cars enter from +X and leave to -X.
  skin(id, color, length=8, width=4.4, exitDoor=null)::
    s.object(id, id=id, components=[
      { type: 'Garage.SkinLane', fields: {
        _topWall: ref(id + 'Top'),
        _bottomWall: ref(id + 'Bottom'),
        [if exitDoor != null then '_exitWall']: ref(exitDoor),
      } },
    ], children=[
      p.box('Floor', [length, 0.06, width], color, position=[0, 0.03, 0], radius=0.02, castShadows=false),
      p.box('EdgeIn', [0.2, 0.07, width], c.marking, position=[length / 2 - 0.3, 0.04, 0], radius=0.02, castShadows=false),
      s.object('TopWall', id=id + 'Top', position=[0, 0, -width / 2], components=[
        { type: 'Garage.MovableWall', fields: {} },
      ], children=[p.box('Wall', [length, 0.9, 0.25], c.wall, position=[0, 0.45, 0], radius=0.08)]),
      s.object('BottomWall', id=id + 'Bottom', position=[0, 0, width / 2], components=[
        { type: 'Garage.MovableWall', fields: {} },
      ], children=[p.box('Wall', [length, 0.9, 0.25], c.wall, position=[0, 0.45, 0], radius=0.08)]),
    ]),

  // A lane: its stand at `x` on the line of index `index`, its front, inside
  // and back roads, and its skins.
  lane(id,
       station,
       x,
       z,
       frontFrom,
       backTo,
       skinColor,
       type='Garage.BaseLane',
       extra={},
       exitDoor=null,
       children=[],
       length=8)::
    local inFrom = x + length / 2;
    local inTo = x - length / 2;
    s.object(id, id=id, position=[x, 0, z], components=[
      { type: type, fields: {
        _station: ref(station),
        _frontRoad: ref(id + 'Front'),
        _insideRoad: ref(id + 'Inside'),
        _backRoad: ref(id + 'Back'),
        _defaultSkin: ref(id + 'Skin'),
      } + extra },
    ], children=[
      s.object('Roads', children=[
        $.road(id + 'Front', frontFrom - x, inFrom - x, 0),
        $.road(id + 'Inside', inFrom - x, inTo - x, 0),
        $.road(id + 'Back', inTo - x, backTo - x, 0),
      ]),
      $.skin(id + 'Skin', skinColor, length, exitDoor=exitDoor) + { name: 'Skin' },
    ] + children),

  // The entry gate: the VIP lane (index 0) and the normal lane (index 1),
  // whose barrier rises for each car the gate bench lets through.
  gate(id, x, previous, next, frontFrom, backTo)::
    local normal = id + 'Lane';
    s.object(id, id=id, components=[
      { type: 'Garage.GateStation', fields: {
        _lanes: [ref(id + 'VipLane'), ref(normal)],
        _previousCarZone: ref(previous),
        _nextCarZone: ref(next),
        StationName: 'Gate',
        CarExitDelay: 0.5,
      } },
    ], children=[
      $.lane(id + 'VipLane', id, x, -$.laneSpacing, frontFrom, backTo, '#e9d7ff'),
      $.lane(normal, id, x, 0, frontFrom, backTo, '#fbe7b0', exitDoor=id + 'Barrier', children=[
        s.object('Booth', position=[1.5, 0, -3.1], children=[
          p.box('Walls', [2.2, 2.2, 1.8], c.wall, position=[0, 1.1, 0], radius=0.12),
          p.box('Roof', [2.7, 0.25, 2.3], c.roof, position=[0, 2.3, 0], radius=0.08),
          p.box('Window', [1.4, 0.8, 0.08], '#bfe2f6', position=[0, 1.4, 0.92], radius=0.04),
        ]),
        s.object('Barrier', id=id + 'Barrier', position=[-3.2, 0, 2.6], components=[
          { type: 'Garage.GateExit', fields: { _barrier: ref(id + 'Pole') } },
        ], children=[
          p.cylinder('Post', 0.18, 1.2, c.lampPole, position=[0, 0.6, 0], segments=12),
          s.object('Pole', id=id + 'Pole', position=[0, 1.05, 0], children=[
            p.box('Bar', [0.16, 0.16, 4.6], '#ffffff', position=[0, 0, -2.3], radius=0.06),
            p.box('StripeA', [0.18, 0.18, 0.6], '#e2453c', position=[0, 0, -1.2], radius=0.06),
            p.box('StripeB', [0.18, 0.18, 0.6], '#e2453c', position=[0, 0, -3.0], radius=0.06),
          ]),
        ]),
      ]),
    ]),

  // The car spawner: `models` are template names, `requests` asset names.
  spawner(id, start, stations, end, models, requests, firstStationZone=null)::
    s.object(id, id=id, components=[
      { type: 'Garage.StationsManager', fields: {
        _carRefs: [{ '$template': m } for m in models],
        _carDataRefs: [{ '$asset': r } for r in requests],
        _startCarZone: ref(start),
        _stations: [ref(st) for st in stations],
        _endCarZone: ref(end),
        [if firstStationZone != null then '_firstStationZone']: ref(firstStationZone),
      } },
    ]),
}
