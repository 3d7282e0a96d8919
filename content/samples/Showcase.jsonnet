// A dressed stretch of road with a car, a worker, a gauge and a panel: every
// kind of thing the renderer and the canvas draw, in one view.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local c = p.palette;

local ui(name, anchorMin, anchorMax, pos, size, components=[], children=[], pivot=[0.5, 0.5]) =
  s.object(name, children=children, components=[
    {
      type: 'Engine.RectTransform',
      fields: { anchorMin: anchorMin, anchorMax: anchorMax, pivot: pivot, anchoredPosition: pos, sizeDelta: size },
    },
  ] + components);

local label(name, text, size, color='#ffffff', align='MiddleCenter', outline='#2b3140') =
  ui(name, [0, 0], [1, 1], [0, 0], [0, 0], components=[
    { type: 'Engine.Text', fields: {
      text: text,
      fontSize: size,
      alignment: align,
      color: color,
      outlineColor: outline,
      outlineWidth: 0.18,
      spriteSet: { '$asset': 'Icons' },
    } },
  ]);

local button(name, text, pos, color) =
  ui(name, [0.5, 0], [0.5, 0], pos, [420, 150], components=[
    { type: 'Engine.Image', fields: { sprite: { '$asset': 'PillIcon' }, type: 'Sliced', color: color } },
    { type: 'Engine.Button', fields: { targetGraphic: { '$ref': name } } },
  ], children=[label('Label', text, 64)]) + { id: name };

s.scene([
  s.object('Camera', position=[2.3, 11, 13.6], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 50, clearMode: 'Skybox', farClip: 200 } },
  ]) + { rotation: { euler: [38, 190, 0] } },
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
  ]) + { rotation: { euler: [50, 150, 0] } },

  // Ground, road, kerbs and markings.
  p.box('Ground', [120, 0.2, 120], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
  p.mesh('Road', 'Road', { points: [[-60, 0.01, 0], [60, 0.01, 0]], width: 5.2, color: c.road }, castShadows=false),
  p.box('KerbNear', [120, 0.18, 0.3], c.kerb, position=[0, 0.09, 2.75], radius=0.04),
  p.box('KerbFar', [120, 0.18, 0.3], c.kerb, position=[0, 0.09, -2.75], radius=0.04),
  s.object('Markings', children=[
    p.box('Dash' + i, [1.6, 0.02, 0.16], c.marking, position=[-30 + i * 3.5, 0.02, 0], radius=0, castShadows=false)
    for i in std.range(0, 17)
  ]),

  // The station: a building, a sign and a lamp.
  s.object('Station', position=[-2, 0, -8], children=[
    p.box('Walls', [7, 3, 4], c.wall, position=[0, 1.5, 0], radius=0.15),
    p.box('Roof', [7.6, 0.4, 4.6], c.roof, position=[0, 3.2, 0], radius=0.12),
    p.box('Door', [1.8, 2.2, 0.1], '#7fa7d8', position=[-1.5, 1.1, 2.02], radius=0.05),
    p.box('Window', [2, 1.1, 0.1], '#bfe2f6', position=[1.5, 1.7, 2.02], radius=0.05),
    p.box('SignBoard', [3.2, 0.9, 0.15], c.sign, position=[0, 3.9, 1.6], radius=0.12),
    // The sign's words, on a world canvas a hundred units to the metre; its
    // rectangle places it across the station and its position's z in front.
    // A canvas reads from its -Z side, so it is turned to face the road.
    ui('SignText', [0.5, 0.5], [0.5, 0.5], [0, 3.9], [310, 84], components=[
      { type: 'Engine.Canvas', fields: { renderMode: 'WorldSpace' } },
    ], children=[label('Text', 'CAR WASH', 58, '#ffffff', outline='#c0392b')])
    + { position: [0, 3.9, 1.69], rotation: { euler: [0, 180, 0] }, scale: [0.01, 0.01, 0.01] },
  ]),
  p.lamp('LampA', [4.5, 0, -3.6]),
  p.lamp('LampB', [-5.5, 0, -3.6]),

  // Verges.
  p.tree('TreeA', [6.5, 0, -6.5]),
  p.tree('TreeB', [4.5, 0, -11], 3),
  p.tree('TreeC', [-6.5, 0, -11], 2.8),
  p.tree('TreeD', [0.5, 0, -13.5], 3.4),
  p.tree('TreeE', [-4.5, 0, 4.6], 2),
  p.tree('TreeF', [7.5, 0, 4.2], 2.3),
  p.rock('RockA', [3, 0.1, -5], 0.45),
  p.rock('RockB', [-2.5, 0.1, 4.2], 0.35),
  p.rock('RockC', [7.8, 0.1, -3.9], 0.5),
  // Further out, for wide windows.
  p.tree('TreeG', [12.5, 0, -7], 2.9),
  p.tree('TreeH', [-11.5, 0, -6], 2.6),
  p.tree('TreeI', [-13, 0, 5], 2.4),
  p.tree('TreeJ', [14, 0, 4.5], 2.7),
  p.tree('TreeK', [16, 0, -3.8], 2.2),
  p.lamp('LampC', [11, 0, -3.6]),
  p.lamp('LampD', [-12, 0, -3.6]),
  p.rock('RockD', [-9.5, 0.1, 4.4], 0.4),
  p.rock('RockE', [10.5, 0.1, -5.5], 0.45),

  // A car waiting to be washed, and the worker on his way to it.
  p.car('Car', [0, 0, 0.2], id='car', children=[
    // Soap foaming up off the roof while it is washed.
    s.object('Foam', position=[0.1, 1.35, 0], components=[
      { type: 'Engine.ParticleSystem', fields: {
        materials: [{ '$asset': 'Foam' }],
        duration: 2,
        rate: 9,
        startLifetime: [1.4, 2.0],
        startSpeed: [0.25, 0.5],
        startSize: [0.3, 0.5],
        shape: 'Box',
        boxSize: [1.6, 0.2, 1],
        endSize: 1.4,
        endColor: [1, 1, 1, 0],
      } },
    ]),
  ]),
  p.character('Worker', [2.3, 0, 1.75], yaw=-90),

  // The wash gauge over the car.
  s.object('Gauge', position=[0, 2.9, 0.6], children=[
    s.object('Back', components=[
      { type: 'Engine.Disc', fields: {
        radius: 0.62,
        thickness: 0.2,
        color: [0.16, 0.19, 0.25, 0.75],
        materials: [{ '$asset': 'GaugeShape' }],
      } },
    ]),
    s.object('Fill', components=[
      { type: 'Engine.Disc', fields: {
        radius: 0.62,
        thickness: 0.14,
        startAngle: 1.5708,
        endAngle: 5.2,
        color: '#5fdc6b',
        materials: [{ '$asset': 'GaugeShape' }],
      } },
    ]),
    s.object('Icon', components=[
      { type: 'Engine.SpriteRenderer', fields: { sprite: { '$asset': 'WaterDropIcon' }, size: [0.62, 0.62] } },
    ]),
  ]) + { rotation: { euler: [42, 188, 0] } },

  // The panel.
  s.object('UI', components=[
    { type: 'Engine.Canvas', fields: { renderMode: 'ScreenSpaceOverlay' } },
    {
      type: 'Engine.CanvasScaler',
      fields: { uiScaleMode: 'ScaleWithScreenSize', referenceResolution: [1080, 1920], matchWidthOrHeight: 1 },
    },
  ], children=[
    ui('Money', [0.5, 1], [0.5, 1], [0, -110], [420, 130], components=[
      { type: 'Engine.Image', fields: { sprite: { '$asset': 'PanelIcon' }, type: 'Sliced', color: '#2f3a52' } },
    ], children=[label('Amount', '<sprite name=CoinIcon> 1,250', 70, '#ffd84d')]),
    ui('Panel', [0.5, 0], [0.5, 0], [0, 330], [960, 560], components=[
      { type: 'Engine.Image', fields: { sprite: { '$asset': 'PanelIcon' }, type: 'Sliced', color: '#fffaf0' } },
    ], children=[
      ui('Title', [0, 1], [1, 1], [0, -90], [-60, 110], children=[
        label('Text', 'WASHING STATION', 74, '#ffffff', outline='#3b6fd1'),
      ]),
      ui('Body', [0, 1], [1, 1], [0, -215], [-80, 130], children=[
        label('Text', 'Soap and rinse the <color=#e84c3d>red car</color> for <color=#e0a800>40</color> '
                      + '<sprite name=CoinIcon>', 50, '#3a4154', outline='#fffaf0'),
      ]),
      button('Wash', 'WASH', [-230, 110], '#4fc35a'),
      button('Upgrade', 'UPGRADE', [230, 110], '#f39c34'),
    ]),
  ]),
])
