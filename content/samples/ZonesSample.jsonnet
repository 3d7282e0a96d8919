// Unlock zones on a lawn beside a station: an open one showing its price,
// and a locked one showing its level.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local z = import 'zones.libsonnet';
local c = p.palette;

s.scene([
  s.object('Vault', components=[
    { type: 'BriskTools.Vault.Vault', fields: { items: [{ '$asset': 'Money' }], formats: ['', 'K', 'M', 'B'] } },
  ]),
  s.object('Camera', position=[0, 12, 12.5], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 42, clearMode: 'Skybox', farClip: 200 } },
  ]) + { rotation: { euler: [44, 180, 0] } },
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
  ]) + { rotation: { euler: [50, 150, 0] } },
  p.box('Ground', [120, 0.2, 120], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),

  z.zone('OpenZone', 'ZonesSample_Open', 'ZonesSamplePrices', [-1.9, 0, 0.5], offer=false),
  z.zone('LockedZone', 'ZonesSample_Locked', 'ZonesSamplePrices', [1.9, 0, 0.5], locked=true, offer=false),

  s.object('Booth', position=[0, 0, -5], children=[
    p.box('Walls', [6, 2.6, 2.8], c.wall, position=[0, 1.3, 0], radius=0.15),
    p.box('Roof', [6.5, 0.36, 3.3], c.roof, position=[0, 2.78, 0], radius=0.12),
    p.box('Door', [1.3, 1.9, 0.1], '#7fa7d8', position=[-1.4, 0.95, 1.42], radius=0.05),
    p.box('Window', [1.6, 0.9, 0.1], '#bfe2f6', position=[1.2, 1.5, 1.42], radius=0.05),
  ]),
  p.tree('TreeA', [-4.6, 0, -2.8], 2.8),
  p.tree('TreeB', [4.4, 0, -3.4], 3.2),
  p.tree('TreeC', [-2.7, 0, 4.6], 2.2),
  p.tree('TreeD', [2.9, 0, 4.1], 2.5),
  p.rock('RockA', [-2.8, 0.1, 3.6], 0.35),
  p.rock('RockB', [3, 0.1, -1.9], 0.3),
  p.lamp('Lamp', [4.6, 0, 0.6]),
])
