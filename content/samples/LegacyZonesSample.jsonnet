// The earlier, single-unlock zones: walk the toolkit's stick character over
// the banknotes, then wait on an orange pad to pay for it; once paid, the
// pad gives way to what it bought.
local cam = import 'camera.libsonnet';
local ch = import 'characters.libsonnet';
local j = import 'joystick.libsonnet';
local lz = import 'legacy_zones.libsonnet';
local m = import 'money.libsonnet';
local p = import 'props.libsonnet';
local r = import 'riding.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local t = import 'toolkit_sample.libsonnet';
local c = p.palette;

local size = 36;
local note(i, x, zPos) =
  local visual = 'noteVisual%d' % i;
  s.object('Banknote%d' % i, position=[x, 0.15, zPos], components=[
    {
      type: 'BriskTools.Vault.CurrencyCollectible',
      fields: { Currency: { '$asset': 'Money' }, Amount: 5, CollectMode: 'Bump', _radius: 0.8, _visuals: { '$ref': visual } },
    },
    { type: 'Engine.SphereCollider', fields: { isTrigger: true, radius: 0.8 } },
  ], children=[m.banknoteProp('Visual', id=visual)]) + { layer: m.moneyLayer, rotation: { euler: [0, i * 41, 0] } };

s.scene([
  t.input(),
  s.object('Vault', components=[
    { type: 'BriskTools.Vault.Vault', fields: { items: [{ '$asset': 'Money' }], formats: ['', 'K', 'M', 'B'] } },
  ]),
  t.sun(),
  s.object('Ground', components=[
    { type: 'Engine.BoxCollider', fields: { size: [size, 1, size], center: [0, -0.5, 0] } },
  ], children=[
    p.box('Grass', [size * 4, 0.2, size * 4], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
    p.box('Path', [2.2, 0.03, 7], '#b09a70', position=[0, 0.015, 2.5], radius=0, castShadows=false),
  ]),
] + [
  note(i, [0.5, -0.4, 0.3, -0.5, 0.4, -0.3, 0.5, -0.2][i], 1.0 + i * 0.5)
  for i in std.range(0, 7)
] + [
  // What the two pads buy, hidden until they are paid.
  s.object('Shed', id='shed', active=false, position=[-3.6, 0, 8.6], children=[
    p.box('Walls', [3, 2.2, 2.4], c.wall, position=[0, 1.1, 0], radius=0.12),
    p.box('Roof', [3.4, 0.3, 2.8], c.roof, position=[0, 2.35, 0], radius=0.1),
    p.box('Door', [0.9, 1.6, 0.08], '#7fa7d8', position=[0.6, 0.8, -1.22], radius=0.04),
    p.box('Window', [0.8, 0.6, 0.08], '#bfe2f6', position=[-0.7, 1.35, -1.22], radius=0.04),
  ]),
  s.object('Rest', id='rest', active=false, position=[3.6, 0, 8.6], children=[
    p.box('Seat', [2, 0.12, 0.6], '#c98b5a', position=[0, 0.5, 0], radius=0.04),
    p.box('Back', [2, 0.5, 0.1], '#c98b5a', position=[0, 0.85, 0.28], radius=0.04),
    p.box('LegL', [0.1, 0.5, 0.5], '#3d4455', position=[-0.85, 0.25, 0], radius=0.03),
    p.box('LegR', [0.1, 0.5, 0.5], '#3d4455', position=[0.85, 0.25, 0], radius=0.03),
    p.lamp('Lamp', [1.5, 0, 0.6]),
  ]),
  lz.zone('ShedZone', 'LegacyZonesSample_Shed', 20, [-2, 0, 6], 'shed'),
  lz.zone('RestZone', 'LegacyZonesSample_Rest', 15, [2, 0, 6], 'rest'),
  p.tree('TreeA', [-6, 0, 4], 2.8),
  p.tree('TreeB', [6, 0, 6.5], 3.1),
  p.tree('TreeC', [-7, 0, 15], 2.4),
  p.tree('TreeD', [7, 0, 16], 2.6),
  p.rock('RockA', [-4.6, 0.1, 2.5], 0.4),
  p.rock('RockB', [3.4, 0.1, 2.2], 0.35),
] + [
  p.tree('Wood%d' % i, [std.cos(i * 0.7) * 16, 0, 8 + std.sin(i * 0.7) * 16], 2.4 + (i % 3) * 0.5)
  for i in std.range(0, 8)
] + [
  r.simpleCharacter('Walker', 'walker', [0, 0, 0], 'joystick', [
    { type: 'BriskTools.CharacterController.Scripts.Runtime.SimpleMovementState' },
  ], extra=[
    { type: 'VaultCharacter', fields: { _id: 'LegacyZonesSample_Walker', _currency: { '$asset': 'Money' } } },
  ], children=[ch.model(ch.looks.player, 'CharacterMotion')]),
  cam.manager('CameraSmooth'),
  cam.managed('MainCamera', [0, 11, -8], 'walker', current=true, follow='walker', offset=[0, 11, -8]),
  sc.canvas('UI', children=[
    sc.rect('Hint', [0.5, 1], [0.5, 1], [0, -120], [940, 170], components=[sc.panelImage(sc.palette.navy)], children=[
      sc.label('Text', 'PICK UP THE <color=#7ed957>CASH</color>\nTHEN WAIT ON A PAD TO BUY IT', 50, margin=20),
    ]),
    j.default(id='joystick'),
  ]),
])
