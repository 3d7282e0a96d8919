// Two vault accounts on screen: the left card follows "vault1", the right
// one "vault2". GAIN 25 puts money into vault1: its row pulses and turns
// green, banknote icons burst from the middle of the view and fly into the
// card, and the pile on the table grows; SPEND 10 takes money out and the
// pile shrinks. STORE writes the vault file. The same three are commands of
// the debug console (garage --console).
local m = import 'money.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local c = sc.palette;

// One account's card: its id above a column of balance rows.
local drawer(name, anchor, pos) =
  sc.rect(name, anchor, anchor, pos, [460, 300], id=name, components=[
    sc.panelImage(c.cream),
    { type: 'BriskTools.Vault.VaultDrawer', fields: {
      'self': { '$ref': name + 'Target' },
      noun: { '$ref': name + 'Noun' },
      layout: { '$ref': name + 'Rows' },
      rowTemplate: { '$ref': name + 'Row' },
      _greenColor: c.green,
    } },
  ], children=[
    sc.rect('Noun', [0, 1], [1, 1], [0, -60], [-40, 80], children=[
      sc.label('Text', '', 50, c.navy, outline=c.cream) + { id: name + 'Noun' },
    ]),
    sc.rect('Rows', [0, 0], [1, 1], [0, -50], [-40, -120], id=name + 'Rows', components=[
      { type: 'Engine.VerticalLayoutGroup', fields: {
        spacing: 12,
        childAlignment: 'UpperCenter',
        childControlWidth: false,
        childControlHeight: false,
        childForceExpandWidth: false,
        childForceExpandHeight: false,
      } },
    ], children=[
      sc.rect('Row', size=[400, 120], id=name + 'Row', components=[
        sc.pillImage(c.navy),
        { type: 'BriskTools.Vault.AccountCurrencyDrawer', fields: {
          Txt: { '$ref': name + 'RowText' },
          Img: { '$ref': name + 'RowIcon' },
        } },
      ], children=[
        sc.rect('Icon', [0, 0.5], [0, 0.5], [70, 4], [110, 110], id=name + 'RowIcon', components=[
          sc.image('BanknoteIcon', raycast=false),
        ]),
        sc.rect('Amount', [0, 0], [1, 1], [70, 6], [-170, -16], children=[
          sc.label('Text', '0', 66, c.gold, align='MiddleLeft') + { id: name + 'RowText' },
        ]),
      ]),
    ]),
    // Where the burst icons fly to: the card's first row.
    sc.rect('Target', [0, 1], [0, 1], [100, -170], [10, 10], id=name + 'Target'),
  ]);

local button(name, text, pos, color, method, argument=null) =
  sc.button(name, text, [0.5, 0], pos, color, size=[320, 130], fontSize=54, onClick=[
    sc.call('VaultDemo', method) + (if argument != null then { argument: argument } else {}),
  ]);

s.scene([
  s.object('Camera', position=[0, 7, 5.3], id='camera', components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 40, clearMode: 'SolidColor', backgroundColor: [0.62, 0.75, 0.92, 1] } },
  ]) + { rotation: { euler: [50, 180, 0] } },
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
  ]) + { rotation: { euler: [50, 150, 0] } },
  s.object('Vault', components=[
    { type: 'BriskTools.Vault.Vault', fields: { items: [{ '$asset': 'Money' }], formats: ['', 'K', 'M', 'B'] } },
  ]),
  p.box('Table', [3.2, 0.2, 2.2], '#b98a5e', position=[0, -0.1, -0.6], radius=0.04, castShadows=false),
  // vault1's money, as banknote bundles packed on the table.
  s.object('Pile', position=[0, 0, -0.6], id='pileObject', components=[
    { type: 'BriskTools.Vault.PackedStackSettings', fields: {
      _offset: [-0.75, 0, -0.55],
      _itemBoundSize: [0.5, 0.11, 0.27],
      _max: { x: 3, y: 6, z: 4 },
      _stackingPriority: 'Surface',
    } },
    { type: 'BriskTools.Vault.VaultVisualStack', fields: {
      _currencies: [{ '$asset': 'Money' }],
      _baseItemValue: 5,
      _size: 0.5,
      _spawnMode: 'Jump',
      _duration: 0.35,
      _ease: 'OutQuad',
    } },
  ]),
  sc.canvas('VaultUI', children=[
    drawer('Vault1', [0, 1], [260, -200]),
    drawer('Vault2', [1, 1], [-260, -200]),
    sc.fill('Burst', id='burst', components=[
      { type: 'VaultCanvas', fields: { cam: { '$ref': 'camera' }, max: 20 } },
    ]),
    button('Gain', 'GAIN 25', [-350, 150], c.green, 'Gain', 25),
    button('Spend', 'SPEND 10', [0, 150], c.orange, 'Spend', 10),
    button('Store', 'STORE', [350, 150], c.blue, 'Store'),
  ]),
  s.object('VaultDemo', id='VaultDemo', components=[
    { type: 'BriskTools.Vault.VaultDemo', fields: {
      canvas: { '$ref': 'burst' },
      drawer1: { '$ref': 'Vault1' },
      drawer2: { '$ref': 'Vault2' },
      stack: { '$ref': 'pileObject' },
      currency: { '$asset': 'Money' },
    } },
  ]),
])
