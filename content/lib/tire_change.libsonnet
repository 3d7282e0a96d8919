// The tire change service: the lift under a lane's car, the rack of new
// tires, the bin for broken ones, what a car carries to have a tire changed
// and the drill a character holds at the wheel.
local ch = import 'characters.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

local ref(id) = { '$ref': id };
local sound(name, id, data) = (import 'audio.libsonnet').player(name, data, id);
local wheelRadius = 0.34;
local tireWidth = 0.3;

{
  colors:: {
    lift: '#f2c14e',
    liftDark: '#3d4455',
    rail: '#8f93a0',
    rack: '#c98b5a',
    bin: '#4fae4e',
    binRim: '#3b8a3a',
    tire: '#2b2d33',
    brokenTire: '#5a5d66',
    gash: '#ff5a36',
    rust: '#b4763f',
    drill: '#e5645b',
    marker: '#ffffff',
  },

  // The lift's raised platform height (lane units) and how long a rise takes.
  liftHeight:: 0.9,
  liftDuration:: 1.2,

  // A good tire on its rim, its axle along X: the look of every new tire.
  tire(name='Tire', color=$.colors.tire, rim=p.palette.rim)::
    s.object(name, children=[
      p.mesh('Rubber', 'Torus', { radius: wheelRadius - 0.1, tubeRadius: 0.11, segments: 22, color: color }, rotation=[0, 0, 90]),
      p.cylinder('Rim', wheelRadius * 0.6, tireWidth - 0.04, rim, rotation=[0, 0, 90], segments=14),
      p.cylinder('Hub', 0.07, tireWidth + 0.02, p.palette.lampPole, rotation=[0, 0, 90], segments=8),
    ]),

  // A broken tire: sagging flat at the bottom, greyed, with a torn orange
  // gash and a rusty rim, so the wrong wheel reads at a glance.
  brokenTire(name='Tire')::
    s.object(name, children=[
      s.object('Flat', position=[0, -0.06, 0], children=[
        p.mesh('Rubber', 'Torus', { radius: wheelRadius - 0.1, tubeRadius: 0.12, segments: 22, color: $.colors.brokenTire }, rotation=[0, 0, 90]),
      ]) + { scale: [1.12, 0.78, 1.08] },
      p.cylinder('Rim', wheelRadius * 0.58, tireWidth - 0.06, $.colors.rust, position=[0, -0.03, 0], rotation=[0, 0, 90], segments=9),
      p.box('Gash', [0.08, 0.1, 0.26], $.colors.gash, position=[0.12, 0.16, 0.08], radius=0.03, rotation=[0, 0, 25]),
      p.box('Tear', [0.08, 0.06, 0.16], $.colors.gash, position=[0.12, -0.02, -0.22], radius=0.02, rotation=[30, 0, 0]),
    ]),

  // What a car carries for its tire change, for customer(...) in
  // cars.libsonnet: its two wheels on the near (+X) side, each with its good
  // and broken tire, the trigger beside it where a character works, the
  // ground marker where the character stands once the car is raised, and a
  // puff of dust while the car limps in; and the car's ground shadow. `m` is
  // the car model, `length` its length. The far wheels stay the model's own.
  carPieces(m, length)::
    local halfWheels = m.width / 2 - 0.06;
    local liftedBy = $.liftHeight + 0.1 + wheelRadius;  // from a raised hub down to the ground
    local slot(i, z) =
      local k = 'tcTire' + i;
      s.object('TireSlot' + i, position=[halfWheels, wheelRadius, z], children=[
        s.object('NewTireHolder', children=[
          s.object('NewTire', id=k + 'New', components=[
            { type: 'Garage.Tools.CarPart', fields: { RepairType: 'Trunk' } },
          ], children=[$.tire()]),
        ]),
        s.object('BrokenTireHolder', children=[
          s.object('BrokenTire', id=k + 'Broken', components=[
            { type: 'Garage.Tools.CarPart', fields: { RepairType: 'Trunk' } },
          ], children=[$.brokenTire()]),
        ]),
        s.object('NoTireFX', id=k + 'Dust', position=[0.1, -wheelRadius + 0.05, 0], components=[
          { type: 'Engine.ParticleSystem', fields: {
            loop: true,
            playOnAwake: true,
            duration: 1,
            rate: 7,
            startLifetime: [0.5, 0.9],
            startSpeed: [0.3, 0.8],
            startSize: [0.14, 0.28],
            startColor: '#b9ad9ccc',
            endColor: [0.8, 0.76, 0.7, 0],
            gravity: -0.4,
            materials: [{ '$asset': 'Foam' }],
          } },
        ]),
        // Reaches from the wheel out past the spot where the character is held
        // and down to the ground under the raised car.
        s.object('Trigger', id=k + 'Trigger', position=[0.3, 0, 0], components=[
          { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: [2.4, 2.6, 1.6], center: [0.3, -0.7, 0] } },
          { type: 'Garage.TriggerEvent', fields: { m_triggerWithLayers: 1 } },
        ]),
        s.object('Marker', id=k + 'Marker', position=[1.1, -liftedBy + 0.06, 0], components=[
          { type: 'Engine.Disc', fields: {
            radius: 0.55,
            thickness: 0.1,
            color: $.colors.marker,
            materials: [{ '$asset': 'GaugeShape' }],
          } },
        ]) + { rotation: { euler: [90, 0, 0] } },
        s.object('TutoTarget', id=k + 'Tuto', position=[0.2, 0.3, 0]),
      ]);
    {
      components: [{
        type: 'Garage.TireChangeCarSpec',
        fields: {
          _tires: [
            {
              RepairedTire: ref('tcTire' + i + 'New'),
              BrokenTire: ref('tcTire' + i + 'Broken'),
              Trigger: ref('tcTire' + i + 'Trigger'),
              NoTireFX: ref('tcTire' + i + 'Dust'),
              Shape: ref('tcTire' + i + 'Marker'),
              TutoTarget: ref('tcTire' + i + 'Tuto'),
            }
            for i in [0, 1]
          ],
          _carShadow: ref('tcShadow'),
        },
      }],
      children: [
        s.object('TireChange', children=[slot(0, m.wheelbase[1]), slot(1, m.wheelbase[0])]),
        s.object('Shadow', id='tcShadow', position=[0, 0.04, 0], components=[
          { type: 'Engine.Disc', fields: { radius: 1, color: '#1f242e44', materials: [{ '$asset': 'GaugeShape' }] } },
        ]) + { rotation: { euler: [90, 0, 0] }, scale: [m.width / 2 + 0.35, length / 2 + 0.3, 1] },
      ],
    },

  // The model without its near wheels, which carPieces replaces.
  withoutNearWheels(model):: model {
    children: [c for c in super.children if !std.member(['WheelFR', 'WheelRR'], c.name)],
  },

  // The lift under a lane's stand: four posts at the corners of the stand
  // and the platform, two runways and their cross bars, that rises between
  // them. The platform is what moves; the car is put on it while it rises.
  lift(laneId, id=laneId + 'Lift')::
    s.object('Lift', id=id, components=[
      { type: 'Garage.CarLift', fields: {
        _lane: ref(laneId),
        _movingPlatform: ref(id + 'Platform'),
        _platformMaxHeight: $.liftHeight,
        _liftDuration: $.liftDuration,
        // Slow to start, slow to settle.
        _liftCurve: { keys: [{ time: 0, value: 0 }, { time: 0.5, value: 0.5 }, { time: 1, value: 1 }] },
      } },
    ], children=[
      p.box('Post' + i,
            [0.32, 2.3, 0.32],
            $.colors.liftDark,
            position=[[2.5, 1.15, -1.45], [-2.5, 1.15, -1.45], [2.5, 1.15, 1.45], [-2.5, 1.15, 1.45]][i],
            radius=0.06)
      for i in std.range(0, 3)
    ] + [
      p.box('Cap' + i, [0.42, 0.12, 0.42], $.colors.lift, position=[[2.5, 2.32, -1.45], [-2.5, 2.32, -1.45], [2.5, 2.32, 1.45], [-2.5, 2.32, 1.45]][i], radius=0.04)
      for i in std.range(0, 3)
    ] + [
      s.object('Platform', id=id + 'Platform', children=[
        p.box('RunwayNear', [4.8, 0.1, 0.5], $.colors.lift, position=[0, 0.05, 0.72], radius=0.03),
        p.box('RunwayFar', [4.8, 0.1, 0.5], $.colors.lift, position=[0, 0.05, -0.72], radius=0.03),
        p.box('BarEntry', [0.24, 0.08, 2.9], $.colors.rail, position=[2.5, 0.04, 0], radius=0.03),
        p.box('BarExit', [0.24, 0.08, 2.9], $.colors.rail, position=[-2.5, 0.04, 0], radius=0.03),
      ]),
    ]),

  // A bench's volume and its worker's spot, as washing's benches have them.
  local bench(name, id, position, type, fields, children, size) =
    s.object(name, id=id, position=position, components=[
      { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: size, center: [0, 1, 0] } },
      { type: type, fields: {
        _trigger: ref(id),
        _interactionTarget: ref(id + 'Target'),
        // The floor ring: white at rest, tinted while the tutorial points here.
        InteractionShape: ref(id + 'Ring'),
        _audioObject: ref(id + 'Sound'),
      } + fields },
    ], children=[
      s.object('Target', id=id + 'Target'),
      s.object('Ring', id=id + 'Ring', position=[0, 0.09, 0], components=[
        { type: 'Engine.Disc', fields: {
          radius: size[0] / 2 - 0.15,
          thickness: 0.08,
          color: $.colors.marker,
          materials: [{ '$asset': 'GaugeShape' }],
        } },
      ]) + { rotation: { euler: [90, 0, 0] } },
    ] + children),

  // The rack of new tires: two stacked in a wooden frame and the one offered
  // on top, which the bench lends to the character that steps in.
  tireBench(position, id='tireBench', name='TireToolBench', size=[1.6, 2, 1.6])::
    bench(name, id, position, 'Garage.Tools.TirePartBench', {
      RepairType: 'Trunk',
      Part: ref(id + 'Part'),
    }, [
      p.box('Frame', [0.9, 0.1, 0.7], $.colors.rack, position=[0, 0.05, -0.55], radius=0.03),
      p.box('BackBoard', [0.9, 1.0, 0.08], $.colors.rack, position=[0, 0.55, -0.92], radius=0.03),
      s.object('Stack', position=[0, 0.32, -0.55], children=[
        $.tire('Tire0') + { rotation: { euler: [0, 0, 90] } },
      ]),
      s.object('PartHolder', position=[0, 0.62, -0.55], children=[
        s.object('OfferedTire', id=id + 'Part', components=[
          { type: 'Garage.Tools.CarPart', fields: { RepairType: 'Trunk' } },
        ], children=[$.tire() + { rotation: { euler: [0, 0, 90] } }]),
      ]),
      sound('Sound', id + 'Sound', 'TakeCarPart'),
    ], size),

  // The bin for broken tires: a green skip with an old tire showing.
  bin(position, id='tireBin', name='TireBinToolBench', size=[1.6, 2, 1.6])::
    bench(name, id, position, 'Garage.Tools.BinBench', {}, [
      p.box('Skip', [1.1, 0.75, 0.8], $.colors.bin, position=[0, 0.375, -0.55], radius=0.1),
      p.box('Rim', [1.18, 0.08, 0.88], $.colors.binRim, position=[0, 0.76, -0.55], radius=0.04),
      s.object('OldTire', position=[0.2, 0.8, -0.55], children=[$.brokenTire()]) + { rotation: { euler: [20, 0, 70] } },
      sound('Sound', id + 'Sound', 'ThrowTire'),
    ], size),

  // The tire change service of a station, for world.station: each lane gets
  // its lift, and on its near side, past the ends of the car and turned away
  // from it, the tire rack at the entry end and the bin at the exit end, and
  // the spot a worker waits at while someone else is at the wheel. A route
  // from the near side to either wheel crosses neither bench. The rack comes
  // first in the lane's benches.
  service(rackAt=[4.3, 1.6], binAt=[-4.3, 1.6], waitAt=[2.2, 2.9], size=[1.4, 2, 1.4]):: {
    type: 'Garage.TireChangeStation',
    fields(lanes):: {},
    lane(laneId):: {
      benches: [laneId + 'Tires', laneId + 'Bin'],
      children: [
        $.lift(laneId),
        $.tireBench([rackAt[0], 0, rackAt[1]], id=laneId + 'Tires', size=size) + { rotation: { euler: [0, 180, 0] } },
        $.bin([binAt[0], 0, binAt[1]], id=laneId + 'Bin', size=size) + { rotation: { euler: [0, 180, 0] } },
        s.object('TireWait', id=laneId + 'TireWait', position=[waitAt[0], 0, waitAt[1]]),
      ],
    },
  },

  // What marks a tire change station before its sign is read, for
  // world.station's `props` (placed as the washing station's are): a totem
  // topped with a big tire and a wrench, a stack of old tires and a rack of
  // new ones.
  props::
    [
      s.object('TireTotem', position=[4.5, 0, 11], children=[
        p.box('Foot', [1.4, 0.4, 1], p.palette.kerb, position=[0, 0.2, 0], radius=0.08),
        p.box('Pole', [0.5, 4.4, 0.5], $.colors.lift, position=[0, 2.4, 0], radius=0.14),
        s.object('BigTire', position=[0, 5.3, 0], children=[$.tire()]) + { scale: [2.6, 2.6, 2.6], rotation: { euler: [0, 90, 0] } },
        p.box('Wrench', [0.24, 1.7, 0.16], p.palette.rim, position=[0, 5.3, 0.55], radius=0.06, rotation=[0, 0, 40]),
      ]),
      s.object('OldTires', position=[-7, 0, -11.3], children=[
        s.object('Old' + i, position=[0, 0.16 + i * 0.3, 0], children=[$.brokenTire()]) + { rotation: { euler: [0, i * 25, 90] } }
        for i in std.range(0, 2)
      ]),
      s.object('NewTires', position=[6.5, 0, -11.3], children=[
        p.box('Base', [1.6, 0.1, 0.7], $.colors.rack, position=[0, 0.05, 0], radius=0.03),
      ] + [
        s.object('New' + i, position=[-0.5 + i * 0.5, 0.45, 0], children=[$.tire()])
        for i in std.range(0, 2)
      ]),
    ],

  // What a character holds at a wheel: the drill in the right hand, under its
  // visible model. `id` prefixes the ids.
  tireKit(id)::
    [
      s.object('Drill', id=id + 'Drill', position=[-0.34, 0.95, 0.42], children=[
        p.box('Body', [0.14, 0.2, 0.34], $.colors.drill, radius=0.05),
        p.box('Grip', [0.11, 0.26, 0.12], $.colors.liftDark, position=[0, -0.18, -0.08], radius=0.04),
        p.cylinder('Chuck', 0.05, 0.16, p.palette.rim, position=[0, 0.03, 0.24], rotation=[90, 0, 0], segments=10),
      ]),
    ],
  // The tire change state, for a character's "States" child; `id` as in tireKit.
  tireStates(id)::
    [{ type: 'Garage.CharacterStates.TireChangeState', fields: { _drill: ref(id + 'Drill') } }],

  // The worker of a tire change lane: it rests at `seat` and serves `lane`
  // with the rack `rack` and the bin `bin` (ids), waiting at `wait` while
  // someone else works at the wheel. `defaultIndex` 1 lets it fetch the new
  // tire before the broken one is off.
  worker(name, id, position, seat, lane, rack, bin, wait, defaultIndex=0, speed=3.5, skins=null, motion='CharacterMotion')::
    ch.worker(name,
              id,
              position,
              seat,
              lane,
              controllerType='Garage.TireChangeWorkerController',
              speed=speed,
              controllerFields={
                _toolBenches: [ref(rack), ref(bin)],
                _tireBench: ref(rack),
                _bin: ref(bin),
                _waitPoint: ref(wait),
                DefaultBenchIndex: defaultIndex,
              },
              skins=skins,
              motion=motion),

  // A world's guided first visit of its tire change station, on the lane
  // `laneId`: the bin, then the rack. `name` is its once-per-install key.
  stationTutorial(name, laneId)::
    (import 'tutorials.libsonnet').tutorial(name, 'Garage.TireChangeTutoSequence', {
      _player: ref('player'),
      _currencyRef: { '$asset': 'Money' },
      _lane: ref(laneId),
      _toolBenches: [ref(laneId + 'Bin'), ref(laneId + 'Tires')],
      _bin: ref(laneId + 'Bin'),
    }),
}
