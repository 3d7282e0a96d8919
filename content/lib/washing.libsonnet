// The washing service: the sponge bench, the water-jet bench with its hose,
// the puddle under a lane, and what a character carries to wash with.
local ch = import 'characters.libsonnet';
local p = import 'props.libsonnet';
local r = import 'ropes.libsonnet';
local s = import 'scene.libsonnet';

local ref(id) = { '$ref': id };
local sound(name, id, data) = (import 'audio.libsonnet').player(name, data, id);

{
  colors:: {
    sponge: '#ffd84d',
    bucket: '#4d8fd6',
    table: '#c98b5a',
    gun: '#e5645b',
    water: '#7cc4f0',
  },

  // A bench's volume and its worker's spot: the target lies at the middle,
  // well inside the volume.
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
             { radius: size[0] / 2 - 0.1, height: 0.02, segments: 24, color: '#f4f1e8' },
             [0, 0.085, 0],  // over the lane's floor
             castShadows=false),
    ] + children),

  // A table with a bucket of suds and the sponge resting on it.
  spongeBench(position, id='spongeBench', name='SpongeToolBench', size=[1.8, 2, 1.8])::
    bench(name, id, position, 'Garage.Tools.SpongeToolBench', { _visualTool: ref(id + 'Sponge') }, [
      p.box('Table', [1.1, 0.7, 0.8], $.colors.table, position=[0, 0.35, -0.55], radius=0.08),
      p.cylinder('Bucket', 0.26, 0.36, $.colors.bucket, position=[0.25, 0.88, -0.55], segments=18),
      p.cylinder('Suds', 0.24, 0.06, '#fbfdff', position=[0.25, 1.07, -0.55], segments=18),
      s.object('Sponge', id=id + 'Sponge', position=[-0.25, 0.8, -0.55], children=[
        p.box('Block', [0.34, 0.16, 0.24], $.colors.sponge, radius=0.06),
        p.box('Scrub', [0.34, 0.05, 0.24], '#4fae4e', position=[0, -0.09, 0], radius=0.02),
      ]),
      sound('Sound', id + 'Sound', 'TakeSponge'),
    ], size),

  // A post with a hose reel and the water gun hanging on its hook; the
  // hose runs from the reel to the gun's back.
  waterJetBench(position, id='jetBench', name='WaterJetToolBench', hoseLength=14, size=[1.8, 2, 1.8])::
    local gun = id + 'Gun';
    local hose = id + 'Hose';
    bench(name, id, position, 'Garage.Tools.WaterJetToolBench', {
      _visualTool: ref(gun),
      _rope: ref(hose),
      _ropeMeshGenerator: ref(hose),
    }, [
      p.box('Post', [0.3, 1.7, 0.3], p.palette.lampPole, position=[0, 0.85, -0.6], radius=0.06),
      p.cylinder('Reel', 0.42, 0.3, p.palette.roof, position=[0, 1.15, -0.38], rotation=[90, 0, 0], segments=22),
      s.object('HoseStart', id=id + 'HoseStart', position=[0, 0.22, -0.3]),
      s.object('Gun', id=gun, position=[0.45, 1.0, -0.2], children=[
        p.box('Body', [0.16, 0.22, 0.42], $.colors.gun, radius=0.06),
        p.box('Grip', [0.12, 0.3, 0.14], '#3d4455', position=[0, -0.2, -0.1], radius=0.04),
        p.cylinder('Nozzle', 0.05, 0.3, p.palette.rim, position=[0, 0.04, 0.33], rotation=[90, 0, 0], segments=10),
        s.object('HoseEnd', id=gun + 'HoseEnd', position=[0, -0.3, -0.1]),
      ]),
      r.hose('Hose', id + 'HoseStart', gun + 'HoseEnd', points=12, length=hoseLength, thickness=0.25, id=hose),
      sound('Sound', id + 'Sound', 'TakeGun'),
    ], size),

  // The washing service of a station, for world.station: each lane gets
  // its puddle, and at its entry corners the sponge bench (on the far side)
  // and the jet bench (on the near side), turned so that their tables and
  // posts stand past the lane's end. Their volumes keep nearly a unit clear
  // of the walk round the longest car (2.96 from its middle): a worker who
  // passes through a bench's volume takes its tool, so one who cut the
  // corner with the sponge into the jet's volume would put the sponge down
  // with dirt left, and go back for it, for good. The sponge comes first in
  // the lane's benches.
  service(corner=[4.5, 2.1], size=[1.2, 2, 1.2]):: {
    type: 'Garage.WashingStation',
    fields(lanes):: { _waterMesh: [ref(l + 'Puddle') for l in lanes] },
    lane(laneId):: {
      benches: [laneId + 'Sponge', laneId + 'Jet'],
      children: [
        $.puddle(laneId + 'Puddle'),
        $.spongeBench([corner[0], 0, -corner[1]], id=laneId + 'Sponge', size=size) + { rotation: { euler: [0, -90, 0] } },
        $.waterJetBench([corner[0], 0, corner[1]], id=laneId + 'Jet', size=size) + { rotation: { euler: [0, -90, 0] } },
      ],
    },
  },

  // The puddle under a lane's car, authored at its full size.
  puddle(id, position=[0, 0.075, 0], radius=2.8)::
    p.mesh('Puddle',
           'Cylinder',
           { radius: radius, height: 0.02, segments: 32, color: $.colors.water },
           position,
           id=id,
           castShadows=false),

  // What a character carries to wash, under its visible model: the sponge
  // anchor in the right hand, the soap brush before it, and the water gun
  // with its aim point, the aim's collider and the stream. `id` prefixes
  // the ids.
  washingKit(id)::
    local sight = id + 'Sight';
    local nozzle = id + 'Nozzle';
    [
      s.object('SpongeHand', id=id + 'Sponge', position=[-0.36, 0.72, 0.22], components=[
        { type: 'Garage.Tools.SpongeTool', fields: { _audioObject: ref(id + 'Scrub') } },
      ]),
      sound('Scrub', id + 'Scrub', 'UsingSponge'),
      s.object('Brush', id=id + 'Brush', position=[0, 0.9, 0.55], components=[
        { type: 'Engine.Painter', fields: { color: '#ffffff', radius: 0.45, hardness: 0.3 } },
      ]),
      s.object('WaterJet', id=id + 'Jet', components=[
        {
          type: 'Garage.Tools.WaterJetTool',
          fields: {
            _gun: ref(id + 'GunBody'),
            _gunVisual: ref(id + 'GunVisual'),
            _gunFollow: ref(sight),
            _gunSight: ref(sight),
            _curve: ref(id + 'Stream'),
            _audioObject: ref(id + 'Spray'),
          },
        },
      ], children=[
        s.object('GunBody', id=id + 'GunBody', position=[-0.3, 0.95, 0.35], children=[
          s.object('GunVisual', id=id + 'GunVisual'),
          s.object('Nozzle', id=nozzle, position=[0, 0.04, 0.35], components=[{ type: 'Curve.CurvePoint' }], children=[
            s.object('Handle', position=[0, 0, 0.4], components=[{ type: 'Curve.CurveHandle' }]),
          ]),
        ]),
        s.object('Sight', id=sight, position=[0, 0.9, 2.2], children=[
          p.sphere('Marker', 0.08, '#ffffff', segments=8),
          s.object('Aim', components=[{ type: 'Engine.SphereCollider', fields: { isTrigger: true, radius: 0.25 } }]),
          s.object('StreamEnd', id=id + 'StreamEnd', components=[{ type: 'Curve.CurvePoint' }], children=[
            s.object('Handle', position=[0, 0.5, -0.4], components=[{ type: 'Curve.CurveHandle' }]),
          ]),
        ]),
        s.object('Stream', id=id + 'Stream', components=[
          { type: 'Engine.Polyline', fields: { geometry: 'Billboard', thickness: 0.12, color: '#ffffff' } },
          { type: 'Curve.PolylineCurve', fields: {
            m_polyline: ref(id + 'Stream'),
            _start: ref(nozzle),
            _end: ref(id + 'StreamEnd'),
            _points: [ref(nozzle), ref(id + 'StreamEnd')],
            DrawAmount: 0,
            // Thin at the nozzle, fanning out where it lands.
            _thicknessCurve: { keys: [{ time: 0, value: 0.7 }, { time: 1, value: 1.6 }] },
            _gradient: { colorKeys: [{ color: '#d8f1ffee', time: 0 }, { color: '#7cc4f0cc', time: 1 }] },
          } },
        ]),
        sound('Spray', id + 'Spray', 'UsingWaterGun'),
      ]),
    ],

  // The two washing states, for a character's "States" child; `id` as in washingKit.
  washingStates(id, follower)::
    [
      { type: 'Garage.CharacterStates.SpongeState', fields: { _sponge: ref(id + 'Sponge'), _splineController: ref(follower) } },
      { type: 'Garage.CharacterStates.WaterJetState', fields: { _gun: ref(id + 'Jet'), _splineController: ref(follower + 'Jet') } },
    ],
  // The spline followers the washing states walk round a car with.
  followers(follower)::
    [
      s.object('Follower', id=follower, components=[{ type: 'Engine.SplineFollower', fields: { speed: 4 } }]),
      s.object('JetFollower', id=follower + 'Jet', components=[{ type: 'Engine.SplineFollower', fields: { speed: 4 } }]),
    ],

  // The worker of a washing lane: it rests at `seat` and serves `lane` with
  // the sponge bench `sponge` and the jet bench `jet` (ids), the sponge
  // listed first so that it soaps before it rinses. `defaultIndex` 0 lets
  // the player have the sponge while it takes the jet.
  worker(name, id, position, seat, lane, sponge='spongeBench', jet='jetBench', defaultIndex=0, speed=3.5, skins=null, motion='CharacterMotion')::
    ch.worker(name,
              id,
              position,
              seat,
              lane,
              controllerType='Garage.WashingWorkerController',
              speed=speed,
              extraStates=$.washingStates(id, id + 'Follower'),
              controllerFields={
                _toolBenches: [ref(sponge), ref(jet)],
                _sponge: ref(sponge),
                _waterJetBench: ref(jet),
                _defaultIndex: defaultIndex,
                _painter: ref(id + 'Brush'),
              },
              modelChildren=$.washingKit(id),
              children=$.followers(id + 'Follower'),
              skins=skins,
              motion=motion),
}
