// The world screens over a small roadside view: the in-game overlay with
// its worlds button lit for a newly opened world, the worlds screen with
// its cards; LoadingSample shows the loading screen.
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
  p.mesh('Road', 'Road', { points: [[-60, 0.01, 0], [60, 0.01, 0]], width: 5.2, color: p.palette.road }, castShadows=false),
  p.car('Car', [-1, 0, 0.3], body='#e8587a'),
  p.tree('TreeA', [5.5, 0, -6]),
  p.tree('TreeB', [-5, 0, -7.5], 3),
  p.lamp('Lamp', [3, 0, -3.6]),
  s.object('LevelManager', components=[
    { type: 'BriskTools.LevelManager.LevelManager', fields: { m_levelSequence: { '$asset': 'SampleWorlds' } } },
  ]),
  sc.registry(['InGameMenu', 'WorldsMenu'], 'ScreenFadeIn', 'ScreenFadeOut'),
  s.object('Sample', components=[{ type: 'Menus.WorldScreensSample' }]),
])
