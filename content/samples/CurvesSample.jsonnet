// The curve components on a workshop's sign board: a filled badge drawn by
// a polygon curve, a swash drawn by one simple curve, and a wave of three
// simple curves chained by a curve renderer. A handle of each is carried
// out and back, so the badge bulges, the swash bends and the wave's joint
// turns, its handles mirrored through the point.
local cv = import 'curves.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local c = p.palette;

local ink = '#3b2f4f';
local badge = '#f08a2c';
local swash = ['#3d8be0', '#4fc35a'];
local wave = ['#e5645b', '#f2c14e'];

// Carries the object of id `target` by `reach` and back, over and over.
local mover(name, target, reach, travel=1.4, hold=0.8) =
  s.object(name, components=[
    {
      type: 'RopeSample',
      fields: { _end: { '$ref': target }, _reach: reach, _travelDuration: travel, _holdDuration: hold },
    },
  ]);

s.scene([
  s.object('Camera', position=[0, 0, -15], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 46, clearMode: 'SolidColor', backgroundColor: '#f7e3c3', farClip: 60 } },
  ]),
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.3 } },
  ]) + { rotation: { euler: [30, 20, 0] } },

  // The wall and the board the shapes are painted on.
  p.box('Wall', [30, 30, 0.4], '#c9a27a', position=[0, 0, 1.2], radius=0, castShadows=false),
  p.box('Frame', [6.9, 11.2, 0.3], c.trunk, position=[0, 0, 0.5], radius=0.12),
  p.box('Board', [6.3, 10.6, 0.2], '#2f3b48', position=[0, 0, 0.3], radius=0.06),

  // The badge: four points round a circle, handle B leaving each clockwise.
  cv.polygon('Badge', 'badge', [0, 2.9, 0], [
    cv.point('Top', 'badgeTop', [0, 1.7, 0], [[-0.95, 0, 0], [0.95, 0, 0]], dot=ink),
    cv.point('Right', 'badgeRight', [1.7, 0, 0], [[0, 0.95, 0], [0, -0.95, 0]], dot=ink),
    cv.point('Bottom', 'badgeBottom', [0, -1.7, 0], [[0.95, 0, 0], [-0.95, 0, 0]], dot=ink),
    cv.point('Left', 'badgeLeft', [-1.7, 0, 0], [[0, -0.95, 0], [0, 0.95, 0]], dot=ink),
  ], ['badgeTop', 'badgeRight', 'badgeBottom', 'badgeLeft'], badge),
  s.object('BadgeCentre', position=[0, 2.9, -0.02], components=[
    { type: 'Engine.Disc', fields: { radius: 0.75, color: '#ffe9a8', segments: 40 } },
  ]),
  mover('BadgeMover', 'badgeRightB', [0.9, -0.5, 0]),

  // The swash: one segment with both handles.
  cv.simpleCurve('Swash', 'swash', [0, -0.9, 0], 'swashStart', 'swashEnd', 'swashA', 'swashB', [
    cv.point('Start', 'swashStart', [-2.4, -0.4, 0], dot='#ffffff'),
    s.object('HandleA', id='swashA', position=[-1.0, 1.6, 0]),
    cv.point('End', 'swashEnd', [2.4, 0.4, 0], dot='#ffffff'),
    s.object('HandleB', id='swashB', position=[1.0, -1.6, 0]),
  ], width=0.2, colors=swash),
  mover('SwashMover', 'swashA', [1.6, -2.2, 0], travel=1.8),

  // The wave: a root part and two more, each starting at the last one's end.
  s.object('Wave', id='wave', position=[0, -3.6, 0], components=[
    {
      type: 'Curve.CurveRenderer',
      fields: {
        _rootCurve: { '$ref': 'waveRoot' },
        _simpleCurves: [{ '$ref': 'waveRoot' }, { '$ref': 'wavePart1' }, { '$ref': 'wavePart2' }],
      },
    },
  ], children=[
    cv.simpleCurve('Root', 'waveRoot', [0, 0, 0], 'waveStart', 'waveJoint0', 'waveStartA', 'waveJoint0A', [
      cv.point('Start', 'waveStart', [-2.4, 0, 0], [[0.5, 1.1, 0]], dot='#ffffff'),
      cv.point('Point (0)', 'waveJoint0', [-0.8, 0, 0], [[-0.5, 1.1, 0], [0.5, -1.1, 0]], dot='#ffffff'),
    ], colors=wave),
    cv.simpleCurve('Curve Part (1)', 'wavePart1', [-0.8, 0, 0], 'waveJoint0', 'waveJoint1', 'waveJoint0B', 'waveJoint1A', [
      cv.point('Point (1)', 'waveJoint1', [1.6, 0, 0], [[-0.5, -1.1, 0], [0.5, 1.1, 0]], dot='#ffffff'),
    ], colors=[wave[1], wave[0]]),
    cv.simpleCurve('Curve Part (2)', 'wavePart2', [0.8, 0, 0], 'waveJoint1', 'waveEnd', 'waveJoint1B', 'waveEndA', [
      cv.point('End', 'waveEnd', [1.6, 0, 0], [[-0.5, 1.1, 0]], dot='#ffffff'),
    ], colors=wave),
  ]),
  mover('WaveMover', 'waveJoint1B', [0.5, -1.3, 0]),
])
