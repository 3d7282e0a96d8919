// Toy-like props built from the mesh generators, all on one lit material
// with flat vertex colours.
local s = import 'scene.libsonnet';

{
  palette:: {
    grass: '#8ccf5a',
    grassDark: '#6fb649',
    road: '#5b6170',
    marking: '#f4f1e8',
    kerb: '#e9e4d6',
    trunk: '#8a5a3b',
    leaf: '#4fae4e',
    leafLight: '#6cc760',
    rock: '#8f93a0',
    lampPole: '#3d4455',
    lampLight: '#ffe9a8',
    sign: '#f2c14e',
    wall: '#f7e3c3',
    roof: '#e5645b',
    skin: '#f3c9a0',
    shirt: '#3d8be0',
    trousers: '#33415c',
    hair: '#5a3b2a',
    eye: '#2b2d33',
    tire: '#2b2d33',
    rim: '#d9dde4',
  },

  // A generated mesh with a renderer.
  // `material` 'Glow' draws it unlit, for lights that shine at night.
  mesh(name, shape, fields, position=null, rotation=null, id=null, children=[], castShadows=true, material='ToyLit')::
    s.object(name, position=position, id=id, children=children, components=[
      { type: 'Engine.MeshRenderer', fields: { materials: [{ '$asset': material }], castShadows: castShadows } },
      { type: 'Engine.ProceduralMesh', fields: { shape: shape } + fields },
    ]) + (if rotation != null then { rotation: { euler: rotation } } else {}),

  box(name, size, color, position=null, radius=0.05, rotation=null, children=[], castShadows=true, material='ToyLit')::
    self.mesh(name,
              'Box',
              { size: size, cornerRadius: radius, segments: 8, color: color },
              position,
              rotation,
              children=children,
              castShadows=castShadows,
              material=material),
  cylinder(name, radius, height, color, position=null, rotation=null, segments=20)::
    self.mesh(name,
              'Cylinder',
              { radius: radius, height: height, segments: segments, bevel: 0.03, color: color },
              position,
              rotation),
  sphere(name, radius, color, position=null, segments=16, material='ToyLit')::
    self.mesh(name, 'Sphere', { radius: radius, segments: segments, color: color }, position, material=material),
  cone(name, radius, height, color, position=null)::
    self.mesh(name, 'Cone', { radius: radius, height: height, segments: 16, color: color }, position),

  tree(name, position, height=2.4)::
    s.object(name, position=position, children=[
      $.cylinder('Trunk', 0.14, height * 0.45, $.palette.trunk, position=[0, height * 0.22, 0], segments=10),
      $.mesh('Crown',
             'IcoSphere',
             { radius: height * 0.32, segments: 1, color: $.palette.leaf },
             [0, height * 0.62, 0]),
      $.mesh('Top',
             'IcoSphere',
             { radius: height * 0.2, segments: 1, color: $.palette.leafLight },
             [0.1, height * 0.85, 0.05]),
    ]),

  rock(name, position, size=0.5)::
    $.mesh(name, 'IcoSphere', { radius: size, segments: 1, color: $.palette.rock }, position),

  lamp(name, position)::
    s.object(name, position=position, children=[
      $.cylinder('Pole', 0.07, 3.2, $.palette.lampPole, position=[0, 1.6, 0], segments=10),
      $.box('Arm', [0.8, 0.08, 0.08], $.palette.lampPole, position=[0.35, 3.15, 0], radius=0.03),
      $.sphere('Light', 0.18, $.palette.lampLight, position=[0.7, 3.05, 0], segments=10),
    ]),

  // A little car facing -X (the way cars travel), on four wheels.
  car(name, position, body='#e84c3d', id=null, children=[])::
    local wheel(n, x, z) = s.object(n, position=[x, 0.32, z], children=[
      $.cylinder('Tire', 0.32, 0.24, $.palette.tire, rotation=[90, 0, 0], segments=18),
      $.cylinder('Rim', 0.17, 0.26, $.palette.rim, rotation=[90, 0, 0], segments=12),
    ]);
    s.object(name, position=position, id=id, children=[
      $.box('Body', [2.6, 0.6, 1.3], body, position=[0, 0.62, 0], radius=0.18),
      $.box('Cabin', [1.4, 0.55, 1.15], body, position=[0.15, 1.15, 0], radius=0.2),
      $.box('Roof', [1.2, 0.06, 0.95], '#ffffff', position=[0.15, 1.44, 0], radius=0.03),
      s.object('Windows', position=[0.15, 1.12, 0], components=[
        { type: 'Engine.MeshRenderer', fields: { materials: [{ '$asset': 'Glass' }], castShadows: false } },
        {
          type: 'Engine.ProceduralMesh',
          fields: { shape: 'Box', size: [1.3, 0.4, 1.18], cornerRadius: 0.12, segments: 8, color: '#ffffff' },
        },
      ]),
      $.box('Bumper', [0.12, 0.22, 1.2], $.palette.rim, position=[-1.32, 0.5, 0], radius=0.06),
      $.box('LightL', [0.06, 0.14, 0.26], $.palette.lampLight, position=[-1.33, 0.72, 0.42], radius=0.04),
      $.box('LightR', [0.06, 0.14, 0.26], $.palette.lampLight, position=[-1.33, 0.72, -0.42], radius=0.04),
      wheel('WheelFL', -0.85, 0.62),
      wheel('WheelFR', -0.85, -0.62),
      wheel('WheelBL', 0.85, 0.62),
      wheel('WheelBR', 0.85, -0.62),
    ] + children),

  // A worker facing +Z: head, body, arms and legs on a rig whose hips and
  // shoulders turn, played by an animator on the "Rig" child.
  character(name, position, yaw=0, shirt=$.palette.shirt, controller='WorkerRun')::
    local limb(n, at, size, color, radius) =
      s.object(n, position=at, children=[
        $.box('Limb', size, color, position=[0, -size[1] / 2 + 0.04, 0], radius=radius),
      ]);
    s.object(name, position=position, children=[
      s.object('Rig', components=[
        { type: 'Engine.Animator', fields: { controller: { '$asset': controller } } },
      ], children=[
        limb('HipL', [0.13, 0.74, 0], [0.2, 0.72, 0.22], $.palette.trousers, 0.08),
        limb('HipR', [-0.13, 0.74, 0], [0.2, 0.72, 0.22], $.palette.trousers, 0.08),
        $.box('Body', [0.56, 0.62, 0.42], shirt, position=[0, 1.0, 0], radius=0.15),
        limb('ShoulderL', [0.36, 1.24, 0], [0.16, 0.56, 0.16], shirt, 0.07),
        limb('ShoulderR', [-0.36, 1.24, 0], [0.16, 0.56, 0.16], shirt, 0.07),
        $.sphere('Head', 0.25, $.palette.skin, position=[0, 1.56, 0]),
        $.mesh('Hair', 'Sphere', { radius: 0.26, segments: 12, color: $.palette.hair }, [0, 1.63, -0.04]),
        $.sphere('EyeL', 0.035, $.palette.eye, position=[0.09, 1.6, 0.23], segments=8),
        $.sphere('EyeR', 0.035, $.palette.eye, position=[-0.09, 1.6, 0.23], segments=8),
      ]) + { rotation: { euler: [8, 0, 0] } },  // leaning into the run
    ]) + { rotation: { euler: [0, yaw, 0] } },
}
