// Money piles at work: a parked car pays into two piles beside the road, one
// packed in neat stacks and one scattered, and a cash box on wheels rolls
// over now and then to sweep them up.
local m = import 'money.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local c = p.palette;

local ui(name, anchorMin, anchorMax, pos, size, components=[], children=[]) =
  s.object(name, children=children, components=[
    {
      type: 'Engine.RectTransform',
      fields: { anchorMin: anchorMin, anchorMax: anchorMax, pivot: [0.5, 0.5], anchoredPosition: pos, sizeDelta: size },
    },
  ] + components);

local wheel(name, x, z) = p.cylinder(name, 0.16, 0.1, c.tire, position=[x, 0.16, z], rotation=[90, 0, 0], segments=14);

// The collecter: an orange cash box on four wheels with a slot on top.
local cashBox = s.object('CashBox', position=[0, 0, 4.4], id='cashBox', components=[
  { type: 'Engine.SphereCollider', fields: { isTrigger: true, radius: 0.7, center: [0, 0.5, 0] } },
  {
    type: 'BriskTools.Vault.Samples.CashBox',
    fields: {
      _id: 'SampleCashBox',
      _stops: [{ '$ref': 'stopPacked' }, { '$ref': 'home' }, { '$ref': 'stopMessy' }, { '$ref': 'home' }],
      _wait: 1.0,
      _travel: 0.8,
      _label: { '$ref': 'balance' },
      _body: { '$ref': 'cashBody' },
    },
  },
], children=[
  s.object('Body', id='cashBody', children=[
    p.box('Box', [1.1, 0.62, 0.8], '#f39c34', position=[0, 0.55, 0], radius=0.14),
    p.box('Lid', [1.16, 0.1, 0.86], '#e5645b', position=[0, 0.9, 0], radius=0.05),
    p.box('Slot', [0.5, 0.04, 0.1], '#3d4455', position=[0, 0.96, 0], radius=0.02, castShadows=false),
    p.box('Label', [0.5, 0.3, 0.04], '#fffaf0', position=[0, 0.55, 0.41], radius=0.04),
    p.box('Note', [0.36, 0.16, 0.04], m.colors.note, position=[0, 0.55, 0.43], radius=0.03, castShadows=false),
    p.box('Handle', [0.08, 0.08, 0.6], c.lampPole, position=[-0.62, 0.8, 0], radius=0.03),
  ]),
  wheel('WheelFL', -0.38, 0.36),
  wheel('WheelFR', -0.38, -0.36),
  wheel('WheelBL', 0.38, 0.36),
  wheel('WheelBR', 0.38, -0.36),
]);

local income(name, pile, amount, interval, first) = s.object(name, components=[
  {
    type: 'BriskTools.Vault.Samples.PileIncome',
    fields: {
      _pile: { '$ref': pile },
      _currency: { '$asset': 'Money' },
      _dropPoint: { '$ref': 'dropPoint' },
      _accountId: name,
      _amount: amount,
      _interval: interval,
      _firstPayment: first,
    },
  },
]);

s.scene([
  s.object('Vault', components=[
    {
      type: 'BriskTools.Vault.Vault',
      fields: { items: [{ '$asset': 'Money' }], format: '{0}{1}', formats: ['', 'K', 'M', 'B'] },
    },
  ]),
  s.object('Camera', position=[0, 14, 12.4], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 40, clearMode: 'Skybox', farClip: 200 } },
  ]) + { rotation: { euler: [50, 180, 0] } },
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
  ]) + { rotation: { euler: [50, 150, 0] } },

  // Ground, road, kerbs and markings.
  p.box('Ground', [120, 0.2, 120], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
  p.mesh('Road', 'Road', { points: [[-60, 0.01, -1.2], [60, 0.01, -1.2]], width: 4.4, color: c.road }, castShadows=false),
  p.box('KerbNear', [120, 0.18, 0.3], c.kerb, position=[0, 0.09, 1.15], radius=0.04),
  p.box('KerbFar', [120, 0.18, 0.3], c.kerb, position=[0, 0.09, -3.55], radius=0.04),
  s.object('Markings', children=[
    p.box('Dash' + i, [1.6, 0.02, 0.16], c.marking, position=[-30 + i * 3.5, 0.02, -1.2], radius=0, castShadows=false)
    for i in std.range(0, 17)
  ]),
  p.box('Pad', [6.2, 0.06, 3.2], '#e9e4d6', position=[0, 0.03, 3.3], radius=0.08, castShadows=false),

  // The paying car, and where its money comes from.
  p.car('Car', [0.2, 0, -1.2]),
  s.object('DropPoint', position=[0.2, 1.6, -0.6], id='dropPoint'),

  // The two piles and the cash box's stops.
  m.moneyPile('PackedPile', [-1.6, 0.06, 2.9], 'Money', layout='packed', id='packed', settings={
    _offset: [-0.75, 0, -0.55],
    _itemBoundSize: [0.5, 0.11, 0.27],
    _max: { x: 3, y: 5, z: 4 },
    _stackingPriority: 'Surface',
  }),
  m.moneyPile('MessyPile', [1.6, 0.06, 2.9], 'Money', id='messy', settings={
    _squareBound: [1.5, 1.3],
    _offset: [-0.75, 0, -0.65],
    _max: 40,
    _minDistance: 0.28,
  }),
  income('PackedLane', 'packed', 5, 0.3, 0.1),
  income('MessyLane', 'messy', 4, 0.3, 0.25),
  s.object('Home', position=[0, 0, 4.4], id='home'),
  s.object('StopPacked', position=[-1.6, 0, 2.9], id='stopPacked'),
  s.object('StopMessy', position=[1.6, 0, 2.9], id='stopMessy'),
  cashBox,

  // Verges.
  p.tree('TreeA', [-3.6, 0, -5.5], 2.8),
  p.tree('TreeB', [3.4, 0, -6.2], 3.2),
  p.tree('TreeC', [-3.4, 0, 6.4], 2.2),
  p.tree('TreeD', [3.7, 0, 5.8], 2.5),
  p.lamp('Lamp', [2.8, 0, -4.2]),
  p.tree('TreeE', [2.7, 0, 6.3], 1.5),
  p.tree('TreeF', [-1.4, 0, 6.6], 1.2),
  p.rock('RockA', [-2.7, 0.1, 5.6], 0.35),
  p.rock('RockC', [0.9, 0.1, 6.6], 0.28),
  p.rock('RockB', [2.2, 0.1, -4.3], 0.3),

  // The station across the road.
  s.object('Booth', position=[-0.6, 0, -6.6], children=[
    p.box('Walls', [4.6, 2.6, 2.8], c.wall, position=[0, 1.3, 0], radius=0.15),
    p.box('Roof', [5.1, 0.36, 3.3], c.roof, position=[0, 2.78, 0], radius=0.12),
    p.box('Door', [1.3, 1.9, 0.1], '#7fa7d8', position=[-1.1, 0.95, 1.42], radius=0.05),
    p.box('Window', [1.5, 0.9, 0.1], '#bfe2f6', position=[0.9, 1.5, 1.42], radius=0.05),
    p.box('SignBoard', [2.4, 0.7, 0.15], c.sign, position=[0, 3.4, 1.1], radius=0.12),
  ]),

  // The cash box's balance.
  s.object('UI', components=[
    { type: 'Engine.Canvas', fields: { renderMode: 'ScreenSpaceOverlay' } },
    {
      type: 'Engine.CanvasScaler',
      fields: { uiScaleMode: 'ScaleWithScreenSize', referenceResolution: [1080, 1920], matchWidthOrHeight: 0.5 },
    },
  ], children=[
    ui('Money', [0.5, 1], [0.5, 1], [0, -110], [460, 130], components=[
      { type: 'Engine.Image', fields: { sprite: { '$asset': 'PanelIcon' }, type: 'Sliced', color: '#2f3a52' } },
    ], children=[
      ui('Amount', [0, 0], [1, 1], [0, 0], [0, 0], components=[
        { type: 'Engine.Text', fields: {
          text: '',
          fontSize: 70,
          alignment: 'MiddleCenter',
          color: '#ffd84d',
          outlineColor: '#2b3140',
          outlineWidth: 0.18,
          spriteSet: { '$asset': 'Icons' },
        } },
      ]) + { id: 'balance' },
    ]),
  ]),
])
