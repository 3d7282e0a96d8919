// Two cables on a yard. On the left a rope drawn as a thin line runs from
// a socket post, round a stack of tyres, to a plug carried out and back:
// it goes taut as the plug leaves and lies slack once it is back. On the
// right an elastic line runs from a winch to a hook carried past two
// bollards: it bends round the first as the hook swings behind it, and
// straightens as the hook comes back.
local cv = import 'curves.libsonnet';
local p = import 'props.libsonnet';
local r = import 'ropes.libsonnet';
local s = import 'scene.libsonnet';
local c = p.palette;

local cable = '#f2c14e';
local elastic = '#e5645b';
local height = 0.3;  // the elastic's height above the yard

// Carries the object of id `target` by `reach` and back, over and over.
local mover(name, target, reach, travel=1.6, hold=1.6) =
  s.object(name, components=[
    {
      type: 'RopeSample',
      fields: { _end: { '$ref': target }, _reach: reach, _travelDuration: travel, _holdDuration: hold },
    },
  ]);

local bollard(name, position) =
  s.object(name, position=position, children=[
    p.cylinder('Post', 0.42, 1.0, '#f4f1e8', position=[0, 0.5, 0], segments=20),
    p.cylinder('Band', 0.44, 0.18, elastic, position=[0, 0.7, 0], segments=20),
    s.object('Cap', position=[0, 1.0, 0], children=[
      p.mesh('Dome', 'IcoSphere', { radius: 0.42, segments: 2, color: '#f4f1e8' }, [0, 0, 0]),
    ]),
    // What the elastic bends round, at its height.
    s.object('Obstacle', position=[0, height, 0], components=[
      { type: 'Engine.SphereCollider', fields: { radius: 0.5 } },
    ]),
  ]);

s.scene([
  s.object('Camera', position=[0.2, 14.2, 8.6], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 46, clearMode: 'Skybox', farClip: 200 } },
  ]) + { rotation: { euler: [58, 180, 0] } },
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
  ]) + { rotation: { euler: [50, 150, 0] } },
  p.box('Ground', [120, 0.2, 120], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
  p.box('Yard', [8.6, 0.06, 11], '#a39a8a', position=[0.2, 0.03, -0.2], radius=0.03, castShadows=false),
  p.box('Divider', [0.12, 0.08, 10], c.marking, position=[0.2, 0.07, -0.2], radius=0.02, castShadows=false),

  // The line-drawn rope: points made by the rope, each carrying a point of the line.
  s.object('SocketPost', position=[-2.9, 0, -4.4], children=[
    p.box('Post', [0.4, 1.2, 0.4], c.lampPole, position=[0, 0.6, 0], radius=0.06),
    p.box('Socket', [0.3, 0.3, 0.12], cable, position=[0, 0.45, 0.24], radius=0.04),
  ]),
  s.object('RopeStart', id='ropeStart', position=[-2.9, 0.3, -4.1]),
  r.tireStack('Tires', [-2.2, 0, -0.9], radius=1.1),
  s.object('Plug', id='plug', position=[-1.7, 0.3, -3.3], children=[
    p.box('Body', [0.34, 0.26, 0.5], c.lampPole, radius=0.08),
    p.box('Pins', [0.2, 0.08, 0.16], c.rim, position=[0, 0, 0.32], radius=0.02),
  ]),
  s.object('RopeLine', id='ropeLine', components=[
    { type: 'Engine.Polyline', fields: { geometry: 'Billboard', thickness: 0.14, color: cable } },
    {
      type: 'Curve.PolylineCurve',
      fields: { _start: { '$ref': 'ropeLineStart' }, _end: { '$ref': 'ropeLineEnd' }, _smoothness: 0.1 },
    },
  ], children=[
    // Handles on the points: the line runs straight from one rope point to the next.
    cv.point('LineStart', 'ropeLineStart', [-2.9, 0.3, -4.1], [[0, 0, 0]]),
    cv.point('LineEnd', 'ropeLineEnd', [-1.7, 0.3, -3.3], [[0, 0, 0]]),
  ]),
  s.object('Rope', id='rope', components=[
    { type: 'Engine.Spline' },
    {
      type: 'RopeShape',
      fields: {
        _polylineCurve: { '$ref': 'ropeLine' },
        _start: { '$ref': 'ropeStart' },
        _target: { '$ref': 'plug' },
        _spline: { '$ref': 'rope' },
        _segmentCount: 12,
        _maxLenght: 5.5,
        _gravityFactor: 0.1,
      },
    },
  ]),
  mover('PlugMover', 'plug', [-0.6, 0, 7.4]),

  // The elastic: a spline drawn as a tube, gaining a point at each bend.
  s.object('Winch', position=[2.9, 0, -4.5], children=[
    p.box('Base', [1.0, 0.3, 0.8], c.lampPole, position=[0, 0.15, 0], radius=0.08),
    p.cylinder('Drum', 0.32, 0.7, c.roof, position=[0, 0.62, 0], rotation=[0, 0, 90], segments=20),
  ]),
  s.object('ElasticStart', id='elasticStart', position=[2.9, height, -4.1]),
  bollard('BollardA', [2.5, 0, -0.6]),
  bollard('BollardB', [3.2, 0, 1.4]),
  s.object('Hook', id='hook', position=[0.4, height, 3.2], children=[
    p.mesh('Ring', 'Torus', { radius: 0.22, tubeRadius: 0.07, segments: 20, color: c.rim }, [0, 0, 0]),
  ]),
  s.object('Elastic', id='elastic', components=[
    {
      type: 'Elastic',
      fields: {
        start: { '$ref': 'elasticStart' },
        end: { '$ref': 'hook' },
        affectedLayers: 1,
        surfaceOffset: 0.12,
      },
    },
    { type: 'ElasticVisual', fields: { spline: { '$ref': 'elasticLine' } } },
  ], children=[
    s.object('Line', id='elasticLine', components=[
      { type: 'Engine.Spline' },
      {
        type: 'Engine.SplineTube',
        fields: {
          materials: [{ '$asset': 'ToyLit' }],
          spline: { '$ref': 'elasticLine' },
          radius: 0.1,
          sides: 10,
          color: elastic,
        },
      },
    ], children=[
      s.object('From', position=[2.9, height, -4.1]),
      s.object('To', position=[0.4, height, 3.2]),
    ]),
  ]),
  mover('HookMover', 'hook', [2.9, 0, 0.2]),

  p.tree('TreeA', [-4.8, 0, -5.6], 3),
  p.tree('TreeB', [5.2, 0, -5.2], 2.6),
  p.tree('TreeC', [-5.0, 0, 4.2], 2.4),
  p.tree('TreeD', [5.3, 0, 4.4], 2.8),
  p.lamp('Lamp', [-4.4, 0, 0.6]),
])
