// The bonus and ad screens over a small roadside view: three running bonus
// gauges, the VIP car countdown and the countdown before an automatic ad,
// then, once that countdown has gone, a bonus offer.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';

s.scene([
  s.object('Camera', position=[1.5, 10.5, 13], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 50, clearMode: 'Skybox', farClip: 200 } },
  ]) + { rotation: { euler: [36, 188, 0] } },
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
  p.car('Car', [-1, 0, 0.3], body='#8c7cff'),
  p.tree('TreeA', [5.5, 0, -6]),
  p.tree('TreeB', [-5, 0, -7.5], 3),
  p.tree('TreeD', [2.8, 0, 5.6], 2.2),
  p.lamp('Lamp', [-2.4, 0, 3.6]),

  sc.registry([
                'SpeedBonusTimerMenu',
                'MagnetBonusTimerMenu',
                'WorkerBonusTimerMenu',
                'VIPCarTimerMenu',
                'AutoAdsMenu',
                'RVBonusMenu',
              ],
              'ScreenFadeIn',
              'ScreenFadeOut'),
  s.object('Sample', components=[
    { type: 'Menus.AdScreensSample', fields: { _offerIcon: { '$asset': 'BoltIcon' } } },
  ]),
])
