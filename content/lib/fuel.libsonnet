// The fuel service: a pump for each fuel with its gun on a hose, the tank
// marker, trigger and exhaust smoke every car carries, and the gun a
// character holds to fill up.
local ch = import 'characters.libsonnet';
local p = import 'props.libsonnet';
local r = import 'ropes.libsonnet';
local s = import 'scene.libsonnet';

local ref(id) = { '$ref': id };
local sound(name, id, data) = (import 'audio.libsonnet').player(name, data, id);
local puffs(name, id, color, endColor, size, rate, position, loop=false, duration=1.6, material='Foam') =
  s.object(name, id=id, position=position, components=[
    { type: 'Engine.ParticleSystem', fields: {
      materials: [{ '$asset': material }],
      playOnAwake: false,
      loop: loop,
      duration: duration,
      rate: rate,
      startLifetime: [0.8, 1.4],
      startSpeed: [0.6, 1.2],
      startSize: size,
      endSize: size[1] * 2.2,
      startColor: color,
      endColor: endColor,
      gravity: -0.4,
      shape: 'Cone',
      coneAngle: 20,
    } },
  ]);

{
  // The fuels, by their `CarData.EFuelType` names, and their colours.
  fuels:: ['Red', 'Yellow', 'Green'],
  colors:: {
    Red: '#e84c3d',
    Yellow: '#ffc93c',
    Green: '#4fae4e',
    pump: '#f4f1e8',
    screen: '#2b3a4a',
    digits: '#8ff0a4',
    nozzle: '#3d4455',
    island: '#d8d2c4',
  },

  // A pump of one fuel (`fuel`, one of `fuels`): a bevelled column in the
  // fuel's colour with a lit price screen and a drop badge, and its gun
  // hanging in a holster on the side, on a black hose. The bench's volume
  // and its worker's spot lie at the origin; the pump stands just past the
  // volume along +Z, its screen facing +Z.
  pump(position, fuel, id, name=null, hoseLength=9, size=[1.2, 2, 1.2])::
    local color = $.colors[fuel];
    local gun = id + 'Gun';
    local hose = id + 'Hose';
    s.object(if name == null then fuel + 'PumpToolBench' else name, id=id, position=position, components=[
      { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: size, center: [0, 1, 0] } },
      { type: 'Garage.Tools.FuelToolBench', fields: {
        _trigger: ref(id),
        _interactionTarget: ref(id + 'Target'),
        _audioObject: ref(id + 'Sound'),
        _visualTool: ref(gun),
        _rope: ref(hose),
        _ropeMeshGenerator: ref(hose),
        _fuelType: fuel,
      } },
    ], children=[
      s.object('Target', id=id + 'Target'),
      p.mesh('Marker',
             'Cylinder',
             { radius: size[0] / 2 - 0.1, height: 0.02, segments: 24, color: '#f4f1e8' },
             [0, 0.085, 0],
             castShadows=false),
      p.mesh('Ring',
             'Torus',
             { radius: size[0] / 2 - 0.12, tubeRadius: 0.04, segments: 24, color: color },
             [0, 0.1, 0],
             castShadows=false),
      // The pump stands behind the volume, its face toward the car.
      s.object('Pump', position=[0, 0, 0.95], children=[
        p.box('Island', [1.1, 0.16, 0.8], $.colors.island, position=[0, 0.08, 0], radius=0.05),
        p.box('Column', [0.72, 1.55, 0.5], color, position=[0, 0.93, 0], radius=0.14),
        p.box('Cap', [0.84, 0.2, 0.6], $.colors.pump, position=[0, 1.8, 0], radius=0.08),
        p.box('Screen', [0.5, 0.3, 0.05], $.colors.screen, position=[0, 1.35, 0.26], radius=0.03),
        p.box('Digits', [0.36, 0.08, 0.02], $.colors.digits, position=[0, 1.38, 0.29], radius=0.01),
        p.cylinder('Badge', 0.17, 0.04, $.colors.pump, position=[0, 0.85, 0.26], rotation=[90, 0, 0], segments=18),
        p.sphere('Drop', 0.08, color, position=[0, 0.82, 0.29], segments=10),
        p.cone('DropTip', 0.075, 0.12, color, position=[0, 0.92, 0.29]),
        p.box('Holster', [0.12, 0.26, 0.2], $.colors.nozzle, position=[0.42, 1.05, 0.05], radius=0.04),
        s.object('HoseStart', id=id + 'HoseStart', position=[0.38, 0.5, 0.05]),
      ]),
      s.object('Gun', id=gun, position=[0.55, 1.12, 1.0], children=[
        p.box('Body', [0.14, 0.2, 0.34], color, radius=0.06),
        p.box('Grip', [0.1, 0.24, 0.12], $.colors.nozzle, position=[0, -0.17, -0.08], radius=0.04),
        p.cylinder('Spout', 0.04, 0.28, p.palette.rim, position=[0, 0.02, 0.28], rotation=[90, 0, 0], segments=10),
        s.object('HoseEnd', id=gun + 'HoseEnd', position=[0, -0.26, -0.1]),
      ]),
      r.hose('Hose', id + 'HoseStart', gun + 'HoseEnd', points=10, length=hoseLength, thickness=0.16, color='#2b2d33', id=hose),
      sound('Sound', id + 'Sound', 'TakeGun'),
    ]),

  // The fuel service of a station, for world.station: on each lane's tank
  // side (+Z), a row of three pumps past the walk round the car, their
  // screens toward the camera: red, yellow and green from the lane's entry
  // (+X) on. The station's first
  // time asks every car for the main lane's `firstTimeFuel` pump.
  service(row=2.7, xs=[3.2, 0.9, -1.4], firstTimeFuel='Red'):: {
    type: 'Garage.FuelStation',
    // The pumps fill the near side: bonuses stand on the far one.
    bonusSpots:: [[0, -2.35], [2.2, -2.35]],
    fields(lanes):: { _firstTimeFuelToolBench: ref(lanes[1] + 'Pump' + firstTimeFuel) },
    lane(laneId):: {
      benches: [laneId + 'Pump' + f for f in $.fuels],
      children: [
        $.pump([xs[i], 0, row], $.fuels[i], laneId + 'Pump' + $.fuels[i])
        for i in [0, 1, 2]
      ],
    },
  },

  // The station's props, for world.station's `props`: a tall price sign
  // with a drop of each fuel, and a stack of oil cans, at `at` from the
  // station's centre.
  props(at=[5.6, 0, -4.6]):: [
    s.object('FuelSign', position=at, children=[
      p.box('Pole', [0.22, 3.4, 0.22], p.palette.lampPole, position=[0, 1.7, 0], radius=0.05),
      p.box('Board', [1.5, 1.9, 0.2], $.colors.pump, position=[0, 3.6, 0], radius=0.12),
      p.box('Band', [1.56, 0.34, 0.22], p.palette.roof, position=[0, 4.35, 0], radius=0.06),
    ] + [
      p.sphere('Drop' + $.fuels[i], 0.16, $.colors[$.fuels[i]], position=[-0.4, 3.95 - i * 0.45, 0.12], segments=12)
      for i in [0, 1, 2]
    ] + [
      p.box('Price' + i, [0.66, 0.16, 0.04], $.colors.screen, position=[0.22, 3.95 - i * 0.45, 0.12], radius=0.03)
      for i in [0, 1, 2]
    ]),
    s.object('OilCans', position=[at[0] - 1.1, 0, at[2] + 0.3], children=[
      p.cylinder('CanA', 0.22, 0.5, $.colors.Red, position=[0, 0.25, 0], segments=14),
      p.cylinder('CanB', 0.22, 0.5, $.colors.Green, position=[0.46, 0.25, 0.1], segments=14),
      p.cylinder('CanC', 0.22, 0.5, $.colors.Yellow, position=[0.22, 0.75, 0.05], segments=14),
    ]),
  ],

  // What a car model of width `width` and length `length` carries for fuel
  // (for cars.customer): the requirement component, and the tank's holder
  // on its right flank (world +Z once parked) with the filler marker and its
  // shine, the tank's trigger and where a character stands to fill, the
  // overfill spurt, and the exhaust's good and bad smoke at the rear. All
  // of it stays hidden until a fuel station shows it.
  carPieces(width, length)::
    local side = width / 2;
    local tankZ = -length * 0.28;
    local exhaust = [-side + 0.35, 0.32, -length / 2 - 0.05];
    {
      components: [{
        type: 'Garage.FuelCarSpec',
        fields: {
          _targetPosition: ref('fuelTank'),
          _visual: ref('fuelMarker'),
          _trigger: ref('fuelTrigger'),
          _shiningFX: ref('fuelShine'),
          _fillingToMuchFX: ref('fuelSpill'),
          _goodSmokeFXs: [ref('fuelGoodSmoke')],
          _badSmokeFXs: [ref('fuelBadSmoke'), ref('fuelBadSmokeBig')],
          FuelTankShape: ref('fuelOutline'),
        },
      }],
      children: [
        s.object('FuelTankHolder', position=[side, 0, tankZ], children=[
          s.object('FuelMarker', id='fuelMarker', children=[
            // The filler flap, open, and the cap in the fuel colours' gold.
            p.box('Flap', [0.04, 0.26, 0.26], '#fff3c4', position=[0.06, 0.95, 0.2], radius=0.02),
            p.cylinder('Cap', 0.12, 0.08, '#ffd84d', position=[0.05, 0.95, 0], rotation=[0, 0, 90], segments=16),
            // A bobbing arrow over the tank and a ring where the gun goes in.
            p.cone('Arrow', 0.34, 0.5, '#ffd84d', position=[0.95, 1.9, 0]) + { rotation: { euler: [180, 0, 0] } },
            p.box('ArrowStem', [0.2, 0.42, 0.2], '#ffd84d', position=[0.95, 2.35, 0], radius=0.07),
            p.mesh('Spot', 'Torus', { radius: 0.42, tubeRadius: 0.05, segments: 24, color: '#ffd84d' }, [0.65, 0.09, 0], castShadows=false),
          ]) + { active: false },
          s.object('FuelTrigger', id='fuelTrigger', position=[0.65, 0.9, 0], components=[
            { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: [1.0, 1.8, 1.1] } },
            { type: 'Garage.TriggerEvent', fields: { m_triggerWithLayers: 1 } },
          ]) + { active: false },
          s.object('FuelTank', id='fuelTank', position=[0.65, 0, 0]),
          s.object('FuelOutline', id='fuelOutline', position=[0.65, 0.1, 0], components=[
            { type: 'Engine.Disc', fields: {
              radius: 0.45,
              thickness: 0.06,
              color: '#ffd84d',
              materials: [{ '$asset': 'GaugeShape' }],
            } },
          ]) + { rotation: { euler: [90, 0, 0] }, active: false },
          s.object('FuelShine', id='fuelShine', position=[0.1, 0.95, 0], components=[
            { type: 'Engine.ParticleSystem', fields: {
              materials: [{ '$asset': 'ZoneSparkle' }],
              playOnAwake: false,
              loop: true,
              duration: 1,
              rate: 7,
              startLifetime: [0.5, 0.9],
              startSpeed: [0.3, 0.8],
              startSize: [0.1, 0.22],
              startColor: '#fff6b0',
              endColor: [1, 0.95, 0.6, 0],
              gravity: -0.2,
              shape: 'Sphere',
              shapeRadius: 0.2,
            } },
          ]),
          s.object('FuelSpill', id='fuelSpill', position=[0.1, 0.95, 0], components=[
            { type: 'Engine.ParticleSystem', fields: {
              materials: [{ '$asset': 'Foam' }],
              playOnAwake: false,
              loop: false,
              duration: 0.4,
              rate: 0,
              bursts: [{ time: 0, count: 18 }],
              startLifetime: [0.4, 0.7],
              startSpeed: [1.5, 2.8],
              startSize: [0.08, 0.16],
              startColor: '#ffc93c',
              endColor: [1, 0.8, 0.25, 0],
              gravity: 6,
              shape: 'Cone',
              coneAngle: 35,
            } },
          ]) + { rotation: { euler: [0, 90, 0] } },
          sound('FuelGlug', 'fuelGlug', 'UsingFuelGun'),
        ]),
        // The exhaust pipe and its smoke, blowing out backwards and up.
        p.cylinder('Exhaust', 0.06, 0.22, '#8f93a0', position=[exhaust[0], exhaust[1], exhaust[2] + 0.08], rotation=[90, 0, 0], segments=10),
        puffs('GoodSmoke', 'fuelGoodSmoke', '#ffffffdd', [1, 1, 1, 0], [0.25, 0.4], 14, exhaust) + { rotation: { euler: [-50, 0, 0] } },
        puffs('BadSmoke', 'fuelBadSmoke', '#3d3a40ee', [0.2, 0.2, 0.22, 0], [0.4, 0.6], 24, exhaust, duration=2.5) + { rotation: { euler: [-50, 0, 0] } },
        puffs('BadSmokeBig', 'fuelBadSmokeBig', '#55505aee', [0.3, 0.3, 0.32, 0], [0.5, 0.8], 6, [exhaust[0], exhaust[1] + 0.3, exhaust[2] - 0.3], duration=2.5) + { rotation: { euler: [-50, 0, 0] } },
      ],
    },

  // What a character carries to fill up, under its visible model: the gun
  // in the right hand (the pump's gun flies to the visual) and its sound.
  // `id` prefixes the ids.
  fuelKit(id)::
    [
      s.object('FuelGun', id=id + 'FuelGun', components=[
        { type: 'Garage.Tools.FuelTool', fields: {
          _gunVisual: ref(id + 'FuelGunVisual'),
          _audioObject: ref(id + 'Glug'),
        } },
      ], children=[
        s.object('GunVisual', id=id + 'FuelGunVisual', position=[-0.32, 0.85, 0.32]),
        sound('Glug', id + 'Glug', 'UsingFuelGun'),
      ]),
    ],

  // The fuel state, for a character's "States" child; `id` as in fuelKit.
  fuelStates(id)::
    [{ type: 'Garage.CharacterStates.FuelState', fields: { _tool: ref(id + 'FuelGun') } }],

  // The worker of a fuel lane: it rests at `seat` and serves `lane` with
  // the pumps `pumps` (ids, any order), taking the one of each car's fuel.
  // Every character carries the fuel state and the gun's anchor already.
  worker(name, id, position, seat, lane, pumps, speed=3.5, skins=null, motion='CharacterMotion')::
    ch.worker(name,
              id,
              position,
              seat,
              lane,
              controllerType='Garage.FuelWorkerController',
              speed=speed,
              controllerFields={ _toolBenches: [ref(b) for b in pumps] },
              skins=skins,
              motion=motion),
}
