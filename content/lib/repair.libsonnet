// The repair service: the door, trunk and hood a car may bring in dented,
// the part benches that offer new ones, the bin, and what a character
// carries a part with.
//
// On the car each part has a zone: a trigger where a character stands to
// work on it, and a frame at the panel whose local +Z points out of the
// body. In the frame sit the intact panel (the car's colour), the broken
// one (grey and crumpled, in a holder of its own), the missing-part mark
// (a dark recess with sparks) and the new panel that slides in once fitted.
local ch = import 'characters.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

local ref(id) = { '$ref': id };
local sound(name, id, data) = (import 'audio.libsonnet').player(name, data, id);

// Where each model's panels lie, in the car's frame: the hood and trunk lids
// as [front z, back z, height], the door as [centre z, length, bottom, top].
local panels = {
  Compact: { hood: [1.5, 0.82, 0.85], trunk: [-1.16, -1.58, 1.05], door: [0, 1.05, 0.36, 0.84] },
  Sedan: { hood: [1.9, 0.96, 0.81], trunk: [-1.2, -1.92, 0.85], door: [0, 1.2, 0.36, 0.8] },
  Pickup: { hood: [1.9, 1.06, 0.91], trunk: [-0.3, -1.92, 1.0], door: [0.3, 1.0, 0.36, 0.94] },
  Van: { hood: [1.8, 1.44, 1.02], trunk: [-1.0, -1.82, 1.82], door: [0.2, 1.0, 0.36, 1.02] },
  Limo: { hood: [2.3, 1.32, 0.78], trunk: [-1.84, -2.34, 0.8], door: [0, 1.5, 0.36, 0.79] },
};

{
  colors:: {
    broken: '#7d828c',
    dent: '#565b65',
    scratch: '#c9ced6',
    recess: '#2b2d33',
    spark: '#ffcf5a',
    newPart: '#f4f1e8',
    newStripe: '#3d8be0',
    rack: '#c98b5a',
    bin: '#4fae4e',
    binLid: '#3a8a3b',
    disk: '#ffd23f',
    marker: '#ffffff',
  },

  // The three kinds of part, in zone order.
  kinds:: ['Door', 'Trunk', 'Hood'],

  // A grey, crumpled panel of `size` ([across, up, thickness] in its frame):
  // a bent slab with dents and a scratch, so it reads as damaged from afar.
  brokenPanel(size)::
    local a = size[0];
    local b = size[1];
    [
      p.box('Slab', [a * 0.62, b, size[2]], $.colors.broken, position=[-a * 0.19, 0, 0], radius=0.03, rotation=[0, -7, 2]),
      p.box('Bent', [a * 0.42, b * 0.94, size[2]], $.colors.broken, position=[a * 0.28, -b * 0.02, 0.05], radius=0.03, rotation=[4, 16, -5]),
      p.box('DentA', [a * 0.22, b * 0.34, size[2] + 0.02], $.colors.dent, position=[-a * 0.25, b * 0.12, 0.02], radius=0.04, rotation=[8, -12, 20]),
      p.box('DentB', [a * 0.16, b * 0.26, size[2] + 0.02], $.colors.dent, position=[a * 0.22, -b * 0.2, 0.07], radius=0.04, rotation=[-10, 18, -30]),
      p.box('Scratch', [a * 0.5, 0.03, size[2] + 0.03], $.colors.scratch, position=[0, -b * 0.05, 0.03], radius=0.01, rotation=[0, -4, 14]),
    ],

  // A new panel: primer white with a blue stripe, shiny and flat.
  newPanel(size)::
    [
      p.box('Panel', size, $.colors.newPart, radius=0.03),
      p.box('Stripe', [size[0] * 0.9, size[1] * 0.14, size[2] + 0.02], $.colors.newStripe, radius=0.01),
    ],

  // One repair zone of a car: `frame` is the panel's pose (position and
  // euler), `size` the panel's, `trigger` the volume's centre and size in the
  // car's frame (its object on the ground under that centre).
  local zone(kind, color, frame, size, trigger, hang=0) =
    local id = 'repair' + kind;
    {
      object: s.object(kind, children=[
        s.object('Trigger', id=id + 'Trigger', position=[trigger.at[0], 0, trigger.at[1]], components=[
          { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: trigger.size, center: [0, 1, 0] } },
          { type: 'Garage.TriggerEvent', fields: { m_triggerWithLayers: 1 } },
        ], children=[
          // The tutorial's guide point, inside the volume on the ground.
          s.object('TutoTarget', id=id + 'TutoTarget'),
          // Where to stand while the part waits: white at rest, tinted by the tutorial.
          s.object('Marker', id=id + 'Marker', position=[0, 0.11, 0], components=[  // over a lane's floor
            { type: 'Engine.Disc', fields: {
              radius: 0.55,
              thickness: 0.1,
              color: $.colors.marker,
              materials: [{ '$asset': 'GaugeShape' }],
            } },
          ]) + { rotation: { euler: [90, 0, 0] } },
        ]) + { active: false },
        s.object('Frame', position=frame.at, children=[
          p.box('Healthy', size, color, radius=0.03) + { id: id + 'Healthy' },
          s.object('Missing', id=id + 'Missing', components=[
            { type: 'Engine.ParticleSystem', fields: {
              materials: [{ '$asset': 'ZoneSparkle' }],
              playOnAwake: false,
              loop: true,
              duration: 0.8,
              rate: 14,
              startLifetime: [0.3, 0.6],
              startSpeed: [1, 2.4],
              startSize: [0.06, 0.14],
              startColor: $.colors.spark,
              endColor: [1, 0.55, 0.2, 0],
              gravity: 4,
              shape: 'Box',
              boxSize: [size[0] * 0.8, size[1] * 0.6, 0.05],
            } },
          ], children=[
            p.box('Recess', [size[0] * 0.96, size[1] * 0.96, 0.02], $.colors.recess, position=[0, 0, -0.01], radius=0.02, castShadows=false),
          ]) + { active: false },
          // The broken panel's holder: its scale shows and hides the part.
          s.object('Broken', id=id + 'Broken', children=[
            s.object('Part', id=id + 'Part', components=[
              { type: 'Garage.Tools.CarPart', fields: { RepairType: kind, IsBroken: true } },
            ], children=if hang == 0 then $.brokenPanel(size) else [
              // Sprung off its hinge at one end, so that it sticks out of the body.
              s.object('Hinge', position=[size[0] / 2, 0, 0], children=[
                s.object('Panel', position=[-size[0] / 2, 0, 0], children=$.brokenPanel(size)),
              ]) + { rotation: { euler: [0, hang, 0] } },
            ]),
          ]),
          // The new panel in the car's colour, at local origin so that it
          // slides in along the frame's outward axis.
          s.object('Fitted', id=id + 'Fitted', children=[
            p.box('Panel', size, color, radius=0.03),
            p.box('Shine', [size[0] * 0.5, size[1] * 0.1, size[2] + 0.01], '#ffffff', position=[-size[0] * 0.15, size[1] * 0.25, 0], radius=0.01),
          ]) + { active: false },
        ]) + { rotation: { euler: frame.euler } },
      ]),
      field: {
        RepairType: kind,
        Trigger: ref(id + 'Trigger'),
        Part: ref(id + 'Part'),
        GreyPart: ref(id + 'Fitted'),
        HealthyPart: ref(id + 'Healthy'),
        BrokenPart: ref(id + 'Broken'),
        PartMissingFX: ref(id + 'Missing'),
        TutoTarget: ref(id + 'TutoTarget'),
        TargetShape: ref(id + 'Marker'),
      },
    },

  // What a car of model `kind` ([width, ...] as cars.libsonnet has it, `m`)
  // carries for repair: the requirement and its three zones. Inert unless
  // the car's data asks for parts and it parks at a repairing station.
  carPieces(kind, m, length, color)::
    local w = m.width;
    local pa = panels[kind];
    local front = length / 2 - 0.1;
    local rear = -front;
    local lid(hl, name) = {
      at: [0, hl[2] + 0.03, (hl[0] + hl[1]) / 2],
      size: [w - 0.34, std.abs(hl[0] - hl[1]) - 0.06, 0.06],
    };
    local hood = lid(pa.hood, 'Hood');
    local trunk = lid(pa.trunk, 'Trunk');
    local door = { at: [w / 2 + 0.13, (pa.door[2] + pa.door[3]) / 2, pa.door[0]], size: [pa.door[1], pa.door[3] - pa.door[2], 0.06] };
    local zones = [
      // The door faces world +Z once parked, where the player watches.
      zone('Door', color, { at: door.at, euler: [0, 90, 0] }, door.size, { at: [w / 2 + 0.95, pa.door[0]], size: [1.7, 2, 1.5] }, hang=25),
      zone('Trunk', color, { at: trunk.at, euler: [-90, 0, 0] }, trunk.size, { at: [0, rear - 0.95], size: [w + 0.4, 2, 1.6] }),
      zone('Hood', color, { at: hood.at, euler: [-90, 0, 0] }, hood.size, { at: [0, front + 0.95], size: [w + 0.4, 2, 1.6] }),
    ];
    {
      components: [{
        type: 'Garage.RepairCarSpec',
        fields: {
          _repairZones: [z.field for z in zones],
          _detachPartAudio: ref('repairDetachSound'),
          _fixPartAudio: ref('repairFixSound'),
        },
      }],
      children: [
        s.object('RepairZones', children=[z.object for z in zones] + [
          sound('DetachSound', 'repairDetachSound', 'DetachCarPart'),
          sound('FixSound', 'repairFixSound', 'FixCarPart'),
        ]),
      ],
    },

  // A bench's volume, its worker's spot at the middle and its floor marker.
  local bench(name, id, position, type, fields, children, size) =
    s.object(name, id=id, position=position, components=[
      { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: size, center: [0, 1, 0] } },
      { type: type, fields: {
        _trigger: ref(id),
        _interactionTarget: ref(id + 'Target'),
        _audioObject: ref(id + 'Sound'),
      } + fields },
    ], children=[
      s.object('Target', id=id + 'Target'),
      p.mesh('Marker',
             'Cylinder',
             { radius: std.min(size[0], size[2]) / 2 - 0.1, height: 0.02, segments: 24, color: '#f4f1e8' },
             [0, 0.085, 0],
             castShadows=false),
    ] + children),

  // A part bench: a wooden rack with the new `kind` panel leaning on it, a
  // glowing disk under the rack while a part is on offer and a poof when
  // one appears. Its name carries "ToolBench".
  partBench(kind, position, id=null, size=[1.5, 2, 1.1])::
    local bid = if id == null then kind + 'PartBench' else id;
    local panel = if kind == 'Door' then [0.95, 0.5, 0.06] else [1.0, 0.7, 0.06];
    bench(kind + 'PartToolBench', bid, position, 'Garage.Tools.CarPartBench', {
      RepairType: kind,
      Part: ref(bid + 'Part'),
      PoofFX: ref(bid + 'Poof'),
      _disk: ref(bid + 'Disk'),
    }, [
      p.box('Base', [1.2, 0.14, 0.5], $.colors.rack, position=[0, 0.07, -0.3], radius=0.05),
      p.box('PostL', [0.1, 1.1, 0.1], $.colors.rack, position=[-0.5, 0.6, -0.42], radius=0.03),
      p.box('PostR', [0.1, 1.1, 0.1], $.colors.rack, position=[0.5, 0.6, -0.42], radius=0.03),
      p.box('Bar', [1.1, 0.08, 0.08], $.colors.rack, position=[0, 1.12, -0.42], radius=0.03),
      p.mesh('Disk', 'Cylinder', { radius: 0.5, height: 0.03, segments: 24, color: $.colors.disk }, [0, 0.16, -0.25], id=bid + 'Disk', castShadows=false) + { active: false },
      // The holder leans the panel on the rack and carries its show-and-hide scale.
      s.object('Holder', position=[0, 0.2 + panel[1] / 2, -0.28], children=[
        s.object('Part', id=bid + 'Part', components=[
          { type: 'Garage.Tools.CarPart', fields: { RepairType: kind } },
        ], children=$.newPanel(panel)),
      ]) + { rotation: { euler: [-14, 0, 0] }, scale: [0, 0, 0] },
      s.object('Poof', id=bid + 'Poof', position=[0, 0.7, -0.28], components=[
        { type: 'Engine.ParticleSystem', fields: {
          materials: [{ '$asset': 'Foam' }],
          playOnAwake: false,
          loop: false,
          duration: 0.4,
          rate: 0,
          bursts: [{ time: 0, count: 18 }],
          startLifetime: [0.3, 0.6],
          startSpeed: [1.2, 2.6],
          startSize: [0.2, 0.4],
          startColor: '#ffffff',
          endColor: [1, 1, 1, 0],
          shape: 'Box',
          boxSize: [0.8, 0.6, 0.2],
        } },
      ]),
      sound('Sound', bid + 'Sound', 'PartTakenFromBench'),
    ], size),

  // The lane's bin: a wheelie bin with its lid thrown back. Parts jump in
  // at its foot, inside its walls.
  bin(position, id='partBin', size=[1.5, 2, 1.5])::
    bench('BinToolBench', id, position, 'Garage.Tools.BinBench', {}, [
      s.object('Can', position=[0, 0, -0.5], children=[
        p.box('Body', [0.9, 1.0, 0.8], $.colors.bin, position=[0, 0.5, 0], radius=0.1),
        p.box('Rim', [0.98, 0.08, 0.88], $.colors.binLid, position=[0, 1.02, 0], radius=0.03),
        p.box('Lid', [0.98, 0.06, 0.84], $.colors.binLid, position=[0, 1.3, -0.5], radius=0.03, rotation=[-70, 0, 0]),
        p.cylinder('WheelL', 0.12, 0.08, p.palette.tire, position=[-0.4, 0.12, -0.38], rotation=[0, 0, 90], segments=12),
        p.cylinder('WheelR', 0.12, 0.08, p.palette.tire, position=[0.4, 0.12, -0.38], rotation=[0, 0, 90], segments=12),
        // A crumpled panel sticking out tells what goes in.
        p.box('Scrap', [0.5, 0.34, 0.05], $.colors.broken, position=[0.1, 1.1, 0.05], radius=0.02, rotation=[20, 15, 25]),
      ]),
      sound('Sound', id + 'Sound', 'UseBin'),
    ], size),

  // The repair service of a station, for world.station: each lane gets its
  // three part benches inside its far wall (the hood's by the car's nose,
  // the trunk's by its tail) and its bin at the entry's near corner.
  service(benchZ=-2.25, benchX=2.6, binAt=[4.2, 2.1], size=[1.5, 2, 1.1]):: {
    type: 'Garage.RepairingStation',
    // The part benches fill the far side: bonuses stand on the near one.
    bonusSpots:: [[0, 2.55], [-3.5, 2.5]],
    fields(lanes):: {},
    lane(laneId):: {
      benches: [laneId + 'DoorBench', laneId + 'TrunkBench', laneId + 'HoodBench', laneId + 'Bin'],
      children: [
        $.partBench('Door', [0, 0, benchZ], id=laneId + 'DoorBench', size=size),
        $.partBench('Trunk', [benchX, 0, benchZ], id=laneId + 'TrunkBench', size=size),
        $.partBench('Hood', [-benchX, 0, benchZ], id=laneId + 'HoodBench', size=size),
        $.bin([binAt[0], 0, binAt[1]], id=laneId + 'Bin') + { rotation: { euler: [0, -90, 0] } },
      ],
    },
    // The ids a lane's worker works with, for worker(..., benches=..., bin=...).
    benchIds(laneId):: [laneId + 'DoorBench', laneId + 'TrunkBench', laneId + 'HoodBench'],
    binId(laneId):: laneId + 'Bin',
  },

  // The props that tell a repair station from afar: a tyre stack, a red
  // tool chest and a hanging spanner sign, around `position`.
  props(position=[0, 0, 0]):: [
    s.object('RepairProps', position=position, children=[
      p.box('Chest', [1.1, 1.0, 0.6], '#e2453c', position=[0, 0.5, 0], radius=0.08),
      p.box('Drawer1', [1.0, 0.05, 0.02], '#b8352e', position=[0, 0.75, 0.31], radius=0.01),
      p.box('Drawer2', [1.0, 0.05, 0.02], '#b8352e', position=[0, 0.5, 0.31], radius=0.01),
      p.cylinder('TireA', 0.4, 0.26, p.palette.tire, position=[1.1, 0.13, 0.1], segments=18),
      p.cylinder('TireB', 0.4, 0.26, p.palette.tire, position=[1.1, 0.4, 0.1], segments=18),
      p.box('SignPost', [0.12, 2.4, 0.12], p.palette.lampPole, position=[-1.0, 1.2, 0], radius=0.04),
      p.box('SignBoard', [1.1, 0.6, 0.08], '#ffd84d', position=[-0.5, 2.1, 0], radius=0.06),
      p.box('SpannerShaft', [0.7, 0.1, 0.04], p.palette.rim, position=[-0.5, 2.1, 0.06], radius=0.03, rotation=[0, 0, 30]),
      p.cylinder('SpannerHead', 0.12, 0.05, p.palette.rim, position=[-0.2, 2.28, 0.06], rotation=[90, 0, 0], segments=10),
    ]),
  ],

  // The repair state every character carries, and its carry point in front
  // of the chest, under the model so that it turns with the figure.
  state(id):: { type: 'Garage.CharacterStates.RepairState', fields: { _handHoldTransform: ref(id + 'PartHold') } },
  hands(id):: [s.object('PartHold', id=id + 'PartHold', position=[0, 1.0, 0.5])],

  // The worker of a repair lane: it rests at `seat` and serves `lane` with
  // the part benches `benches` (ids, in search order) and the bin `bin`.
  // `defaultPart` is which of two zones still holding their parts it opens first.
  worker(name, id, position, seat, lane, benches, bin, defaultPart=0, speed=3.5, skins=null, motion='CharacterMotion')::
    ch.worker(name,
              id,
              position,
              seat,
              lane,
              controllerType='Garage.RepairWorkerController',
              speed=speed,
              controllerFields={
                _toolBenches: [ref(b) for b in benches],
                _availabledBenches: [ref(b) for b in benches],
                _binBench: ref(bin),
                _defaultPartToRepair: defaultPart,
              },
              skins=skins,
              motion=motion),

  // The repair station's visit: the part benches in order, the bin and the
  // worker zone.
  tutorial(name, fields)::
    (import 'tutorials.libsonnet').tutorial(name, 'Garage.RepairTutoSequence', fields),

  // A world's guided first visit of its repair station, on the lane
  // `laneId` served by `service` (made by `service` above), ending at the
  // station's worker zone. `name` is its once-per-install key.
  stationTutorial(name, service, laneId, workerZone)::
    local benches = [ref(b) for b in service.benchIds(laneId)];
    $.tutorial(name, {
      _player: ref('player'),
      _currencyRef: { '$asset': 'Money' },
      _lane: ref(laneId),
      _toolBenches: benches,
      _availabledBenches: benches,
      _binBench: ref(service.binId(laneId)),
      _workerUnlockZone: ref(workerZone),
    }),
}
