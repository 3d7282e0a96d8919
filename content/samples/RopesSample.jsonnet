// A hose on a yard: it runs from its reel on a post, round two stacks of
// tyres, and stretches when its nozzle is carried away, then falls slack
// when the nozzle comes back.
local p = import 'props.libsonnet';
local r = import 'ropes.libsonnet';
local s = import 'scene.libsonnet';
local c = p.palette;

s.scene([
  s.object('Camera', position=[0.6, 13.5, 9.2], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 46, clearMode: 'Skybox', farClip: 200 } },
  ]) + { rotation: { euler: [55, 180, 0] } },
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
  ]) + { rotation: { euler: [50, 150, 0] } },
  p.box('Ground', [120, 0.2, 120], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
  p.box('Yard', [7, 0.06, 10.4], '#a39a8a', position=[0.3, 0.03, -0.1], radius=0.03, castShadows=false),

  // The reel: a post with a drum, the hose leaving it near the ground.
  s.object('Reel', position=[-2.4, 0, -4.3], children=[
    p.box('Post', [0.35, 1.8, 0.35], c.lampPole, position=[0, 0.9, 0], radius=0.06),
    p.cylinder('Drum', 0.55, 0.32, c.roof, position=[0.32, 1.05, 0], rotation=[0, 0, 90], segments=24),
    p.cylinder('Hub', 0.18, 0.36, c.rim, position=[0.34, 1.05, 0], rotation=[0, 0, 90], segments=14),
    p.cylinder('Tap', 0.12, 0.3, c.rim, position=[0.2, 0.22, 0.25], rotation=[90, 0, 0], segments=12),
  ]),
  s.object('HoseStart', id='hoseStart', position=[-2.2, 0.22, -3.95]),

  r.tireStack('TiresA', [-0.1, 0, -1.4], radius=1.3),
  r.tireStack('TiresB', [0.55, 0, 1.4], layers=3, radius=1.3),

  // The nozzle the hose ends on, carried out and back by the sample.
  s.object('Nozzle', id='nozzle', position=[-1.5, 0.22, -3.2], children=[
    p.cylinder('Collar', 0.28, 0.3, r.colors.hoseEnd, rotation=[90, 0, 0], segments=16),
    p.cylinder('Grip', 0.22, 0.7, '#4fc35a', position=[0, 0, 0.45], rotation=[90, 0, 0], segments=16),
    p.cylinder('Tip', 0.13, 0.3, c.rim, position=[0, 0, 0.9], rotation=[90, 0, 0], segments=12),
  ]),
  r.hose('Hose', 'hoseStart', 'nozzle', points=18, length=9.5),
  s.object('RopeSample', components=[
    {
      type: 'RopeSample',
      fields: { _end: { '$ref': 'nozzle' }, _reach: [4.4, 0, 7.6], _travelDuration: 1.3, _holdDuration: 2 },
    },
  ]),

  p.tree('TreeA', [-4.4, 0, -5.5], 3),
  p.tree('TreeB', [4.2, 0, -4.8], 2.6),
  p.tree('TreeC', [-4.6, 0, 3.8], 2.4),
  p.tree('TreeD', [4.8, 0, 2.2], 2.8),
  p.mesh('BushA', 'IcoSphere', { radius: 0.55, segments: 1, color: c.leafLight }, [4.2, 0.3, -1.4]),
  p.mesh('BushB', 'IcoSphere', { radius: 0.45, segments: 1, color: c.leaf }, [-4.1, 0.25, 1.4]),
  p.lamp('Lamp', [-3.6, 0, -2.2]),
  s.object('Shed', position=[1.2, 0, -7.2], children=[
    p.box('Walls', [4.4, 2.4, 2.6], c.wall, position=[0, 1.2, 0], radius=0.12),
    p.box('Roof', [4.9, 0.35, 3.1], c.roof, position=[0, 2.55, 0], radius=0.1),
    p.box('Door', [1.2, 1.8, 0.1], '#a3704f', position=[-0.8, 0.9, 1.32], radius=0.04),
  ]),
])
