// Sample screens over a small roadside view: each button shows or hides a
// screen with its own transitions (pop and scale, slide and sink, fades, an
// animator and a wait), the cover closes and opens with its round window,
// and the gear drops the music, sound and haptics switches. The upper rows
// open the ready-made screens: tap to start, victory and defeat cards, a
// level bar that fills a quarter a press, the frame rate and a test card
// whose NEXT moves on a level.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local t = import 'toolkit_sample.libsonnet';
local c = sc.palette;

local sample(method) = [sc.call('sample', method)];

// Name, label, colour and the sample's method of each button, in reading order.
local buttons = [
  ['Start', 'START', c.orange, 'ToggleStart'],
  ['Victory', 'VICTORY', c.blue, 'ToggleVictory'],
  ['Defeat', 'DEFEAT', c.pink, 'ToggleDefeat'],
  ['Test', 'TEST', c.purple, 'ToggleTest'],
  ['Progress', 'PROGRESS', c.green, 'StepProgress'],
  ['Fps', 'FPS', c.navy, 'ToggleFps'],
  ['Welcome', 'WELCOME', c.blue, 'ToggleWelcome'],
  ['Shop', 'SHOP', c.orange, 'ToggleShop'],
  ['Notice', 'NOTICE', c.navy, 'ToggleNotice'],
  ['Reward', 'REWARD', c.purple, 'ToggleReward'],
  ['Cover', 'COVER', c.pink, 'CycleCover'],
  ['HideAll', 'HIDE ALL', c.green, 'HideAll'],
];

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
  s.object('Markings', children=[
    p.box('Dash' + i,
          [1.6, 0.02, 0.16],
          p.palette.marking,
          position=[-30 + i * 3.5, 0.02, 0],
          radius=0,
          castShadows=false)
    for i in std.range(0, 17)
  ]),
  p.car('Car', [-1, 0, 0.3], body='#3d8be0'),
  p.tree('TreeA', [5.5, 0, -6]),
  p.tree('TreeB', [-5, 0, -7.5], 3),
  p.tree('TreeC', [1, 0, -10], 3.2),
  p.tree('TreeD', [-6, 0, 4.6], 2.2),
  p.lamp('Lamp', [3, 0, -3.6]),
  p.rock('Rock', [6.5, 0.1, 4], 0.45),

  // Managers: touch input, the registry, the cover and the sound channels.
  t.input(),
  sc.registry(['SampleWelcomeMenu', 'SampleShopMenu', 'SampleNoticeMenu', 'SampleRewardMenu'] +
              ['MenuStart', 'MenuVictory', 'MenuDefeat', 'MenuLevelProgress', 'MenuFps', 'TestMenu'],
              'ScreenFadeIn',
              'ScreenFadeOut'),
  sc.cover('SpriteMask'),
  s.object('AudioManager', components=[
    { type: 'BriskTools.AudioManager.AudioManager', fields: { globalVolume: 0.8, channelsData: [
      { name: 'SFX', maxAudioSources: 4, audioDataList: [{ '$asset': 'SampleClickAudio' }] },
      { name: 'Music', maxAudioSources: 1, audioDataList: [{ '$asset': 'SampleTuneAudio' }] },
    ] } },
  ]),
  s.object('Sample', id='sample', components=[{ type: 'Menus.ScreensSample' }]),

  sc.canvas('Hud', children=[
    sc.rect('Title', [0, 1], [0, 1], [250, -110], [420, 130], components=[sc.pillImage(c.navy)], children=[
      sc.label('Text', 'SCREENS', 66, c.gold, margin=10) + { position: [0, 5, 0] },
    ]),
    sc.settingsPanel(),
    // Four columns of three, low enough to leave a landscape window's middle to the screens.
  ] + [
    sc.button(b[0],
              b[1],
              [0.5, 0],
              [-405 + 270 * (k % 4), 260 - 100 * std.floor(k / 4)],
              b[2],
              sample(b[3]),
              size=[250, 86],
              fontSize=40)
    for k in std.range(0, std.length(buttons) - 1)
    for b in [buttons[k]]
  ]),
])
