// The money counter over a small roadside view: the car pays into the
// player's account every few seconds and banknotes fly from it to the
// counter in the top left corner; PAY pays at once, and WATCH plays a
// rewarded video that pays more when it is watched to the end.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local ts = import 'toolkit_sample.libsonnet';
local t = import 'tweens.libsonnet';
local c = sc.palette;

local sample(method) = [sc.call('sample', method)];

s.scene([
  s.object('Vault', components=[
    {
      type: 'BriskTools.Vault.Vault',
      fields: { items: [{ '$asset': 'Money' }], format: '{0}{1}', formats: ['', 'K', 'M', 'B'] },
    },
  ]),
  // The main camera: the counter turns world points into screen points with it.
  s.object('Camera', position=[1.5, 10.5, 13], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 50, clearMode: 'Skybox', farClip: 200 } },
  ]) + { rotation: { euler: [36, 188, 0] }, tag: 'MainCamera' },
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
  ]) + { rotation: { euler: [50, 150, 0] } },
  p.box('Ground', [120, 0.2, 120], p.palette.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
  p.mesh('Road',
         'Road',
         { points: [[-60, 0.01, 0], [60, 0.01, 0]], width: 5.2, color: p.palette.road },
         castShadows=false),
  p.box('KerbNear', [120, 0.18, 0.3], p.palette.kerb, position=[0, 0.09, 2.75], radius=0.04),
  p.box('KerbFar', [120, 0.18, 0.3], p.palette.kerb, position=[0, 0.09, -2.75], radius=0.04),
  s.object('Markings', children=[
    p.box('Dash' + i,
          [1.6, 0.02, 0.16],
          p.palette.marking,
          position=[-30 + i * 3.5, 0.02, 0],
          radius=0,
          castShadows=false)
    for i in std.range(0, 17)
  ]),
  p.car('Car', [-1, 0, 0.3], body='#4fc35a'),
  s.object('Till', id='till', position=[-1, 1.2, 0.3]),
  p.tree('TreeA', [5.5, 0, -6]),
  p.tree('TreeB', [-5, 0, -7.5], 3),
  p.tree('TreeC', [1, 0, -10], 3.2),
  p.tree('TreeD', [-6, 0, 4.6], 2.2),
  p.lamp('Lamp', [3, 0, -3.6]),
  p.rock('Rock', [6.5, 0.1, 4], 0.45),

  // Touch input, which folds the settings panel away on a touch of the world.
  ts.input(),
  // The registry makes the counter and owns the collect effect.
  s.object('MenuManager', components=[
    { type: 'BriskTools.Menus.MenuManager', fields: {
      _menusTemplates: [{ '$template': 'VaultCurrenciesMenu' }, { '$template': 'MenuCurrencyInfo' }],
      _defaultTransitionIn: { '$asset': 'ScreenFadeIn' },
      _defaultTransitionOut: { '$asset': 'ScreenFadeOut' },
      _uiCollectTemplate: { '$template': 'UiCollect' },
    } },
  ]),
  s.object('Sample', id='sample', components=[
    { type: 'Menus.CurrencySample', fields: {
      _accountId: 'SamplePlayer',
      _currency: { '$asset': 'Money' },
      _source: { '$ref': 'till' },
      _amount: 25,
      _reward: 250,
    } },
  ]),

  sc.canvas('Hud', children=[
    sc.settingsPanel(),
    t.menuButton('Pay', 'PAY', [0.5, 0], [-230, 200], c.orange, sample('Pay')),
    t.rvButton('Watch', 'WATCH', [0.5, 0], [210, 200], c.purple, 'SampleReward', success=sample('Reward')),
  ]),
])
