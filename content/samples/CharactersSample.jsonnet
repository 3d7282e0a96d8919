// The player on a lawn: walk with the stick, pick up the banknotes lying
// ahead, then stand still on the blue zone to pay for it.
local cam = import 'camera.libsonnet';
local ch = import 'characters.libsonnet';
local j = import 'joystick.libsonnet';
local m = import 'money.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local t = import 'toolkit_sample.libsonnet';
local z = import 'zones.libsonnet';
local c = p.palette;

local size = 36;
// A loose bundle worth 5; each has its own ids, as a scene's ids are unique.
local note(i, x, zPos) =
  local visual = 'noteVisual%d' % i;
  s.object('Banknote%d' % i, position=[x, 0.15, zPos], components=[
    {
      type: 'BriskTools.Vault.CurrencyCollectible',
      fields: { Currency: { '$asset': 'Money' }, Amount: 5, CollectMode: 'Bump', _radius: 0.8, _visuals: { '$ref': visual } },
    },
    { type: 'Engine.SphereCollider', fields: { isTrigger: true, radius: 0.8 } },
  ], children=[m.banknoteProp('Visual', id=visual)]) + { layer: m.moneyLayer, rotation: { euler: [0, i * 37, 0] } };

local label(name, text, size, color, anchor, pos, box, id=null) =
  s.object(name, components=[
    { type: 'Engine.RectTransform', fields: { anchorMin: anchor, anchorMax: anchor, anchoredPosition: pos, sizeDelta: box } },
    { type: 'Engine.Image', fields: { sprite: { '$asset': 'PanelIcon' }, type: 'Sliced', color: '#2f3a52' } },
  ], children=[
    s.object('Text', id=id, components=[
      { type: 'Engine.RectTransform', fields: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-40, 0] } },
      { type: 'Engine.Text', fields: {
        text: text,
        fontSize: size,
        alignment: 'MiddleCenter',
        color: color,
        outlineColor: '#2b3140',
        outlineWidth: 0.18,
        spriteSet: { '$asset': 'Icons' },
      } },
    ]),
  ]);

s.scene([
  t.input(),
  s.object('Vault', components=[
    { type: 'BriskTools.Vault.Vault', fields: { items: [{ '$asset': 'Money' }], formats: ['', 'K', 'M', 'B'] } },
  ]),
  s.object('AudioManager', components=[
    {
      type: 'BriskTools.AudioManager.AudioManager',
      fields: {
        globalVolume: 1,
        channelsData: [{
          name: 'SFX',
          maxAudioSources: 6,
          canOverride: true,
          audioDataList: [{ '$asset': 'FootSteps' }, { '$asset': 'UseMoney' }],
        }],
      },
    },
  ]),
  t.sun(),

  // Walkable ground: a solid to stand on and the source of the navigation mesh.
  s.object('Ground', components=[
    { type: 'Engine.BoxCollider', fields: { size: [size, 1, size], center: [0, -0.5, 0] } },
    { type: 'Engine.NavMeshSource', fields: { center: [0, -0.5, 0], size: [size, 1, size], walkable: true } },
    { type: 'Engine.NavMeshSurface', fields: { buildOnStart: true } },
  ], children=[
    p.box('Grass', [size * 4, 0.2, size * 4], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
  ] + [
    p.box('Stripe' + i,
          [2, 0.02, size],
          c.grassDark,
          position=[-size / 2 + 1 + 4 * i, 0.01, 0],
          radius=0,
          castShadows=false)
    for i in std.range(0, std.floor(size / 4) - 1)
  ]),

  // A path of banknotes up to the zone, and the zone.
  note(0, 0.4, -2.6),
  note(1, -0.5, -3.6),
  note(2, 0.5, -4.6),
  note(3, -0.4, -5.6),
  note(4, 0.3, -6.6),
  note(5, -0.6, -7.5),
  z.zone('ShopZone', 'CharactersSample_Shop', 'CharactersSamplePrices', [0, 0, -10.5], size=[3, 3], triggerDelay=0.5, offer=false),
  s.object('Booth', position=[0, 0, -14.5], children=[
    p.box('Walls', [5, 2.6, 2.8], c.wall, position=[0, 1.3, 0], radius=0.15),
    p.box('Roof', [5.5, 0.36, 3.3], c.roof, position=[0, 2.78, 0], radius=0.12),
    p.box('Door', [1.3, 1.9, 0.1], '#7fa7d8', position=[-1.2, 0.95, 1.42], radius=0.05),
    p.box('Window', [1.5, 0.9, 0.1], '#bfe2f6', position=[1.1, 1.5, 1.42], radius=0.05),
    p.box('SignBoard', [2.4, 0.7, 0.15], c.sign, position=[0, 3.35, 1.2], radius=0.12),
  ]),

  // Verges.
  p.tree('TreeA', [-5.5, 0, -4], 2.8),
  p.tree('TreeB', [5.8, 0, -6.5], 3.2),
  p.tree('TreeC', [-6.2, 0, -11], 2.4),
  p.tree('TreeD', [6.4, 0, -13], 2.6),
  p.tree('TreeE', [-4.8, 0, 3], 2.2),
  p.tree('TreeF', [5, 0, 2.5], 2.5),
  p.rock('RockA', [-3.2, 0.1, -8], 0.4),
  p.rock('RockB', [3.4, 0.1, -2.2], 0.35),
  p.lamp('LampA', [-3.6, 0, -12.5]),
  p.lamp('LampB', [3.6, 0, -9]),
] + [
  p.tree('Wood%d' % i, [std.cos(i * 0.7) * 16, 0, -6 + std.sin(i * 0.7) * 16], 2.4 + (i % 3) * 0.5)
  for i in std.range(0, 8)
] + [
  ch.player(position=[0, 0, 0]) + { rotation: { euler: [0, 180, 0] } },
  // The booth's keeper, resting at his seat by the door.
  s.object('KeeperSeat', id='keeperSeat', position=[-2.4, 0, -12.6]),
  ch.worker('Keeper', 'keeper', [-2.4, 0, -12.6], 'keeperSeat'),
  cam.manager('CameraSmooth'),
  // Trails the player at a fixed slant, looking a few steps ahead of him.
  s.object('MainCamera', position=[0, 11, 7.5], components=[
    {
      type: 'Engine.VirtualCamera',
      fields: {
        follow: { '$ref': 'player' },
        followOffset: [0, 11, 7.5],
        followDamping: 0.3,
        lens: { fieldOfView: 50, farClip: 200 },
      },
    },
    { type: 'BriskTools.CameraManager.ManagedVirtualCamera', fields: { setCurrentAtAwake: true } },
  ]) + { rotation: { euler: [50, 180, 0] } },
  s.object('Sample', components=[
    {
      type: 'Garage.Samples.CharactersSample',
      fields: { _player: { '$ref': 'player' }, _balance: { '$ref': 'balance' } },
    },
  ]),
  s.object('UI', components=[
    { type: 'Engine.Canvas', fields: { renderMode: 'ScreenSpaceOverlay' } },
    {
      type: 'Engine.CanvasScaler',
      fields: { uiScaleMode: 'ScaleWithScreenSize', referenceResolution: [1080, 1920], matchWidthOrHeight: 0.5 },
    },
  ], children=[
    label('Hint',
          'PICK UP THE <color=#7ed957>CASH</color>\nTHEN STAND STILL ON THE ZONE',
          46,
          '#ffffff',
          [0.5, 1],
          [0, -110],
          [980, 130]),
    label('Balance', '0', 64, '#ffd84d', [0.5, 1], [0, -260], [340, 110], id='balance'),
    j.default(id='joystick'),
  ]),
])
