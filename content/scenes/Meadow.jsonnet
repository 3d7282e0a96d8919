// Meadow: the first world, a sunny roadside in the green hills.
local m = import 'money.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'scenery.libsonnet';
local w = import 'world.libsonnet';

s.scene([
  // The world's root: its save, the player's account and the money it pays in.
  s.object('World', components=[
    { type: 'Garage.WorldLevel', fields: {
      _saveData: { '$asset': 'MeadowSave' },
      _playerAccount: m.account('Meadow_Player'),
      _defaultCurrency: { '$asset': 'Money' },
      _intro: { '$asset': 'Intro' },
    } },
  ]),

  s.object('Camera', position=[11, 13, 12], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 45, clearMode: 'Skybox', farClip: 250 } },
  ]) + { rotation: { euler: [45, 180, 0] } },
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
  ]) + { rotation: { euler: [50, 150, 0] } },
  p.box('Ground', [300, 0.2, 300], p.palette.grass, position=[0, -0.1, 0], radius=0, castShadows=false),

  // The road: cars come in from +X, stop at the gate and drive on to -X.
  w.road('StartRoad', 60, 16),
  w.zone('Start', 'StartRoad', next='Gate'),
  w.gate('Gate', 8, 'Start', 'End', 16, 0),
  w.road('EndRoad', 0, -70),
  w.zone('End', 'EndRoad', previous='Gate'),
  w.spawner('Cars', 'Start', ['Gate'], 'End', ['CarCompact', 'CarSedan', 'CarPickup', 'CarVan'], ['CarRequest']),

  // Verges.
  sc.house('HouseA', [-6, 0, -14]),
  sc.house('HouseB', [14, 0, -15], wall='#fde9d0', roof='#4d8fd6', size=[5, 3, 3.6]),
  sc.pine('PineA', [22, 0, -11]),
  sc.pine('PineB', [25, 0, -13], 4.2),
  p.tree('TreeA', [-14, 0, 8]),
  p.tree('TreeB', [20, 0, 9], 2.8),
  sc.bush('BushA', [2, 0, -9]),
  sc.bush('BushB', [-4, 0, 7], 0.5),
  sc.flowers('FlowersA', [-2, 0, -9.5]),
  sc.fence('FenceA', [-8, 0, -9], 10),
  sc.hill('HillA', [-25, 0, -55], 18, 5),
  sc.hill('HillB', [25, 0, -60], 22, 6),
])
