// The tire inflating service: the pump benches (a compressor with its air
// hose and the pump resting on it), the serviceable wheels every car
// carries, what a character carries to pump with, the station's props and
// its worker.
local ch = import 'characters.libsonnet';
local p = import 'props.libsonnet';
local r = import 'ropes.libsonnet';
local s = import 'scene.libsonnet';

local ref(id) = { '$ref': id };
local sound(name, id, data) = (import 'audio.libsonnet').player(name, data, id);
local wheelRadius = 0.34;  // as the car models' wheels

{
  colors:: {
    compressor: '#4d8fd6',
    compressorTrim: '#f4f1e8',
    pump: '#e5645b',
    pumpDark: '#3d4455',
    gauge: '#ffd84d',
    hose: '#3d4455',
    marker: '#ffffff',
  },

  // A floor pump standing on its foot plate: a barrel, a gauge, and a T
  // handle (`handleId`) that slides on its rod. Its height is about 0.75.
  pumpModel(name, id=null, handleId=null, handleHeight=0.52)::
    s.object(name, id=id, children=[
      p.box('Foot', [0.34, 0.05, 0.16], $.colors.pumpDark, position=[0, 0.025, 0], radius=0.02),
      p.cylinder('Barrel', 0.075, 0.5, $.colors.pump, position=[0, 0.3, 0], segments=14),
      p.cylinder('Cap', 0.085, 0.05, $.colors.pumpDark, position=[0, 0.56, 0], segments=14),
      p.cylinder('Gauge', 0.06, 0.03, $.colors.gauge, position=[0, 0.2, 0.08], rotation=[90, 0, 0], segments=14),
      s.object('Handle', id=handleId, position=[0, handleHeight, 0], children=[
        p.cylinder('Rod', 0.02, 0.36, p.palette.rim, position=[0, -0.1, 0], segments=8),
        p.box('Grip', [0.42, 0.07, 0.07], $.colors.pumpDark, position=[0, 0.1, 0], radius=0.03),
      ]),
    ]),

  // A bench's volume and its worker's spot: the target lies at the middle,
  // well inside the volume.
  local bench(name, id, position, fields, children, size) =
    s.object(name, id=id, position=position, components=[
      { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: size, center: [0, 1, 0] } },
      { type: 'Garage.Tools.TireInflatingToolBench', fields: {
        _trigger: ref(id),
        _interactionTarget: ref(id + 'Target'),
        _audioObject: ref(id + 'Sound'),
      } + fields },
    ], children=[
      s.object('Target', id=id + 'Target'),
      p.mesh('Marker',
             'Cylinder',
             { radius: size[0] / 2 - 0.1, height: 0.02, segments: 24, color: '#f4f1e8' },
             [0, 0.085, 0],  // over the lane's floor
             castShadows=false),
    ] + children),

  // A blue compressor on little wheels with its gauge, and the pump
  // standing beside it; the black air hose runs from the compressor to the
  // pump's foot.
  pumpBench(position, id='pumpBench', name='TireInflatingToolBench', hoseLength=9, size=[1.8, 2, 1.8])::
    local pump = id + 'Pump';
    local hose = id + 'Hose';
    bench(name, id, position, {
      _visualTool: ref(pump),
      _rope: ref(hose),
      _ropeMeshGenerator: ref(hose),
    }, [
      s.object('Compressor', position=[0, 0, -0.55], children=[
        p.box('Tank', [0.9, 0.55, 0.5], $.colors.compressor, position=[0, 0.42, 0], radius=0.12),
        p.box('Top', [0.6, 0.12, 0.36], $.colors.compressorTrim, position=[0, 0.74, 0], radius=0.05),
        p.cylinder('Dial', 0.13, 0.05, '#ffffff', position=[0.22, 0.5, 0.26], rotation=[90, 0, 0], segments=16),
        p.cylinder('Needle', 0.02, 0.055, '#e2453c', position=[0.22, 0.55, 0.27], rotation=[90, 0, 0], segments=6),
        p.cylinder('WheelL', 0.12, 0.06, p.palette.tire, position=[-0.36, 0.12, 0], rotation=[0, 0, 90], segments=12),
        p.cylinder('WheelR', 0.12, 0.06, p.palette.tire, position=[0.36, 0.12, 0], rotation=[0, 0, 90], segments=12),
      ]),
      s.object('HoseStart', id=id + 'HoseStart', position=[-0.3, 0.3, -0.3]),
      $.pumpModel('Pump', id=pump) + { position: [0.55, 0.05, -0.45] } + {
        children+: [s.object('HoseEnd', id=pump + 'HoseEnd', position=[0.12, 0.05, 0])],
      },
      r.hose('Hose', id + 'HoseStart', pump + 'HoseEnd', points=10, length=hoseLength, thickness=0.21, color=$.colors.hose, id=hose),
      sound('Sound', id + 'Sound', 'TakePump'),
    ], size),

  // The tire inflating service of a station, for world.station: each lane
  // gets two pump benches on its near side, where the cars' serviced
  // wheels are, one at each end of the lane, so that the player and the
  // lane's worker can each pump a tire of the same car. The compressors
  // stand past the lane's ends, clear of the walk to the wheels.
  service(corner=[4.2, 2.1], size=[1.5, 2, 1.5]):: {
    type: 'Garage.TireInflatingStation',
    fields(lanes):: {},
    lane(laneId):: {
      benches: [laneId + 'Pump', laneId + 'PumpB'],
      children: [
        $.pumpBench([corner[0], 0, corner[1]], id=laneId + 'Pump', size=size) + { rotation: { euler: [0, -90, 0] } },
        $.pumpBench([-corner[0], 0, corner[1]], id=laneId + 'PumpB', size=size) + { rotation: { euler: [0, 90, 0] } },
      ],
    },
  },

  // What marks a tire station before its sign is read, beyond its side
  // lanes (`near` and `far` from the main lane's line): a totem crowned
  // with a tire, a stack of tires and a big air gauge.
  props(near=11, far=-11.3)::
    [
      s.object('Totem', position=[4.5, 0, near], children=[
        p.box('Foot', [1.4, 0.4, 1], p.palette.kerb, position=[0, 0.2, 0], radius=0.08),
        p.box('Pole', [0.5, 4.2, 0.5], $.colors.compressor, position=[0, 2.3, 0], radius=0.14),
        p.mesh('Tire', 'Torus', { radius: 0.85, tubeRadius: 0.36, segments: 28, color: p.palette.tire }, [0, 5.1, 0], rotation=[90, 0, 0]),
        p.cylinder('Rim', 0.55, 0.3, p.palette.rim, position=[0, 5.1, 0], rotation=[90, 0, 0], segments=20),
        p.cylinder('Hub', 0.2, 0.36, $.colors.gauge, position=[0, 5.1, 0], rotation=[90, 0, 0], segments=14),
      ]),
      r.tireStack('TireStack', [-6.5, 0, far], layers=3, radius=0.9),
      s.object('AirGauge', position=[6.2, 0, far], children=[
        p.box('Post', [0.22, 2.4, 0.22], p.palette.lampPole, position=[0, 1.2, 0], radius=0.05),
        p.cylinder('Face', 0.62, 0.14, '#ffffff', position=[0, 2.6, 0.05], rotation=[90, 0, 0], segments=28),
        p.cylinder('Rim', 0.7, 0.1, $.colors.compressor, position=[0, 2.6, -0.04], rotation=[90, 0, 0], segments=28),
        p.box('Needle', [0.07, 0.5, 0.04], '#e2453c', position=[0.12, 2.75, 0.14], rotation=[0, 0, -30], radius=0.02),
        p.cylinder('Green', 0.16, 0.02, '#5fdc6b', position=[-0.3, 2.85, 0.13], rotation=[90, 0, 0], segments=12),
      ]),
    ],

  // One serviceable wheel of a car, `key` 'back' or 'front', at (x, z) in
  // the car: its look (a tire that squashes flat, on a holder at its foot
  // so that it shrinks onto the ground), and, outside the car, the trigger
  // the pumper walks into with its ground marker, hidden until a station
  // offers the wheel, a shine and the air leaking from it.
  wheel(key, x, z)::
    local id = key + 'Tire';
    s.object(if key == 'back' then 'BackWheel' else 'FrontWheel', position=[x, 0, z], children=[
      s.object('Tire', id=id, components=[
        { type: 'Garage.Wheel', fields: {
          _skinMeshes: [ref(id + 'Mesh')],
          _shiningFX: ref(id + 'Shine'),
          _deflatingFX: ref(id + 'Leak'),
          _shape: ref(id + 'Marker'),
          _trigger: ref(id + 'Trigger'),
          // Smaller than the default, so that a flat tire reads at a glance.
          _tireMinSize: 0.62,
        } },
      ], children=[
        s.object('Look', children=[
          s.object('Hub', position=[0, wheelRadius, 0], children=[
            p.mesh('Rubber',
                   'Cylinder',
                   { radius: wheelRadius, height: 0.28, segments: 20, bevel: 0.05, color: p.palette.tire, meshRotation: [0, 0, 90], squash: 0.45, squashBulge: 0.9 },
                   id=id + 'Mesh'),
            p.mesh('Rim', 'Cylinder', { radius: wheelRadius * 0.55, height: 0.3, segments: 12, bevel: 0.03, color: p.palette.rim, meshRotation: [0, 0, 90] }),
          ]),
        ]),
      ]),
      s.object('Trigger', id=id + 'Trigger', position=[0.9, 0, 0], components=[
        { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: [1.0, 1.6, 1.0], center: [0, 0.8, 0] } },
        { type: 'Garage.TriggerEvent', fields: { m_triggerWithLayers: 1 } },
      ]),
      s.object('Marker', id=id + 'Marker', position=[0.9, 0.11, 0], components=[  // over a lane's floor
        { type: 'Engine.Disc', fields: {
          radius: 0.42,
          thickness: 0.12,
          color: $.colors.marker,
          materials: [{ '$asset': 'GaugeShape' }],
        } },
      ]) + { rotation: { euler: [90, 0, 0] } },
      s.object('Shine', id=id + 'Shine', position=[0.2, wheelRadius, 0], components=[
        { type: 'Engine.ParticleSystem', fields: {
          materials: [{ '$asset': 'ZoneSparkle' }],
          playOnAwake: false,
          loop: true,
          duration: 1,
          rate: 6,
          startLifetime: [0.5, 0.9],
          startSpeed: [0.4, 0.9],
          startSize: [0.18, 0.3],
          startColor: '#ffe26a',
          endColor: [1, 0.9, 0.4, 0],
          shape: 'Sphere',
          shapeRadius: 0.35,
        } },
      ]),
      s.object('Leak', id=id + 'Leak', position=[0.18, wheelRadius * 0.5, 0], components=[
        { type: 'Engine.ParticleSystem', fields: {
          materials: [{ '$asset': 'AirPuff' }],
          playOnAwake: false,
          loop: true,
          duration: 1.2,
          rate: 7,
          startLifetime: [0.7, 1.1],
          startSpeed: [0.6, 1.1],
          startSize: [0.26, 0.4],
          endSize: 0.7,
          startColor: '#ffffffdd',
          endColor: [1, 1, 1, 0],
          gravity: -0.4,
          shape: 'Cone',
          coneAngle: 25,
        } },
      ]) + { rotation: { euler: [0, 0, -90] } },
    ]),

  // What a car carries for this service, for cars.customer: the
  // requirement and its two serviceable wheels on the side characters work
  // on (the car's right, world +Z once parked). `m` is the car's model.
  carPieces(m, length)::
    // A little out of the body's side, where the squashed tread shows.
    local x = m.width / 2 + 0.02;
    {
      components: [
        { type: 'Garage.TireInflatingCarSpec', fields: { _backTire: ref('backTire'), _frontTire: ref('frontTire') } },
      ],
      children: [$.wheel('back', x, m.wheelbase[0]), $.wheel('front', x, m.wheelbase[1])],
    },

  // What a character carries to pump, under its visible model (every
  // player and worker carries it, see characters.libsonnet): the hand
  // the carried pump rides in, and the pump it sets on the ground before
  // it by a wheel, its handle stroking, with the short hose to the valve.
  pumpKit(id)::
    local tool = id + 'Pump';
    [
      // Carried by its handle at the right hand, its foot clear of the ground.
      s.object('PumpHand', id=tool + 'Hand', position=[-0.42, 0.12, 0.18]),
      // Beside the deployed pump rather than on it, so it sounds from the first stroke.
      sound('PumpAir', tool + 'Air', 'PumpAir'),
      // Set down by the right hand, beside the character rather than behind him as the camera sees it.
      $.pumpModel('PumpDeployed', id=tool, handleId=tool + 'Handle') + {
        position: [-0.4, 0, 0.42],
        components: [
          { type: 'Garage.Tools.TireInflatingTool', fields: {
            _handTarget: ref(tool + 'Hand'),
            _topPart: ref(tool + 'Handle'),
            _topPartMaxPosition: 0.78,
            _audioObject: ref(tool + 'Air'),
            _pumpFX: ref(tool + 'Puff'),
          } },
        ],
        children+: [
          p.mesh('Hose',
                 'Tube',
                 { points: [[0.06, 0.08, 0.02], [0.18, 0.05, 0.4], [0.34, 0.16, 0.8], [0.42, 0.26, 1.0]], tubeRadius: 0.035, segments: 10, color: $.colors.hose }),
          s.object('Puff', id=tool + 'Puff', position=[0.42, 0.26, 1.0], components=[
            { type: 'Engine.ParticleSystem', fields: {
              materials: [{ '$asset': 'AirPuff' }],
              playOnAwake: false,
              loop: false,
              duration: 0.2,
              rate: 0,
              bursts: [{ time: 0, count: 3 }],
              startLifetime: [0.3, 0.5],
              startSpeed: [0.6, 1.2],
              startSize: [0.14, 0.24],
              endSize: 0.4,
              startColor: '#ffffffee',
              endColor: [1, 1, 1, 0],
              shape: 'Sphere',
              shapeRadius: 0.08,
            } },
          ]),
        ],
      },
    ],

  // The pump state, for a character's "States" child; `id` as in pumpKit.
  // Every player and worker has it.
  pumpStates(id)::
    [{ type: 'Garage.CharacterStates.TireInflatingState', fields: { _tool: ref(id + 'Pump') } }],

  // The worker of a tire inflating lane: it rests at `seat` and serves
  // `lane` with the pump benches `pumps` (ids, in the order it tries them).
  worker(name, id, position, seat, lane, pumps=['pumpBench'], speed=3.5, skins=null, motion='CharacterMotion')::
    ch.worker(name,
              id,
              position,
              seat,
              lane,
              controllerType='Garage.TireInflatingWorkerController',
              speed=speed,
              controllerFields={ _toolBenches: [ref(b) for b in pumps] },
              skins=skins,
              motion=motion),
}
