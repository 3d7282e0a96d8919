// UI tweens over a small roadside view: each tile plays a preset once, in a
// loop or back and forth and counts its end callbacks; the buttons pop in
// and hop; coins fly from the tile on the right to the counter every few
// seconds and on COLLECT. The row below plays presets from data alone: a
// player with its own delay, whose end sets off a dispatcher's bounces on
// three stars, a sequence of slide, bounce and rock, and a tire that a
// rotator turns; REPLAY plays every preset again.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local t = import 'tweens.libsonnet';
local c = sc.palette;

local tiles = [
  { name: 'Scale', icon: 'StarIcon', preset: 'TweenScaleIn', mode: 'ONCE', color: c.blue },
  { name: 'Bounce', icon: 'CarIcon', preset: 'TweenBounce', mode: 'LOOP', color: c.orange },
  { name: 'Slide', icon: 'PaintIcon', preset: 'TweenSlideIn', mode: 'ONCE', color: c.pink },
  { name: 'Spin', icon: 'TireIcon', preset: 'TweenSpin', mode: 'PING-PONG', color: c.purple },
  { name: 'Fade', icon: 'WaterDropIcon', preset: 'TweenFade', mode: 'PING-PONG', color: c.green },
];
// Three rows of tiles 200 high, short enough for a landscape window.
local column(i) = -310 + 310 * (i % 3);
local row(i) = if i < 3 then 216 else 0;
local lower(i) = -342 + 228 * i;  // the narrower tiles of the third row

// A tile: its name, a picture for the preset to move, the way it plays and
// the count of its end callbacks; art holds the components on the picture.
local tile(name,
           icon,
           mode,
           color,
           artId,
           pos,
           size=[280, 200],
           endsId=null,
           endsText='',
           titleSize=38,
           art=[],
           artSize=[80, 80],
           artChildren=[]) =
  sc.rect(name, pos=pos, size=size, components=[sc.panelImage(color)], children=[
    sc.rect('Title', [0, 1], [1, 1], [0, -30], [0, 50], children=[sc.label('Text', std.asciiUpper(name), titleSize)]),
    sc.rect('Art', pos=[0, 6], size=artSize, id=artId, children=artChildren, components=(
      if icon != null then [sc.image(icon, raycast=false)] else []
    ) + [{ type: 'Engine.CanvasGroup' }] + art),
    sc.rect('Mode', [0, 0], [1, 0], [0, 50], [0, 34], children=[sc.label('Text', mode, 26, c.gold)]),
    sc.rect('Ends', [0, 0], [1, 0], [0, 21], [0, 30], children=[
      sc.label('Text', endsText, 24, c.cream) + (if endsId != null then { id: endsId } else {}),
    ]),
  ]);
local star(name, x) =
  sc.rect(name, pos=[x, 0], size=[50, 50], id=name, components=[sc.image('StarIcon', raycast=false)]);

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
  p.car('Car', [-1, 0, 0.3], body='#f39c34'),
  p.tree('TreeA', [5.5, 0, -6]),
  p.tree('TreeB', [-5, 0, -7.5], 3),
  p.tree('TreeC', [1, 0, -10], 3.2),
  p.tree('TreeD', [-6, 0, 4.6], 2.2),
  p.lamp('Lamp', [3, 0, -3.6]),
  p.rock('Rock', [6.5, 0.1, 4], 0.45),

  // The registry owns the collect effect.
  s.object('MenuManager', components=[
    { type: 'BriskTools.Menus.MenuManager', fields: { _uiCollectTemplate: { '$template': 'UiCollect' } } },
  ]),
  s.object('Sample', id='sample', components=[
    { type: 'BriskTools.Menus.Animations.TweensSample', fields: {
      _stages: [
        { target: { '$ref': 'art' + i }, preset: { '$asset': tiles[i].preset }, ends: { '$ref': 'ends' + i } }
        for i in std.range(0, std.length(tiles) - 1)
      ],
      _collect: { '$asset': 'CoinCollect' },
      _from: { '$ref': 'coins' },
      _counter: { '$ref': 'counterIcon' },
      _counterText: { '$ref': 'counterText' },
      _counterBounce: { '$asset': 'CounterBounce' },
      _amount: 250,
      _firstCollectAt: 0.4,
      _collectEvery: 3,
      _playerEnds: { '$ref': 'playerEnds' },
    } },
  ]),

  sc.canvas('Hud', children=[
    sc.rect('SafeArea', [0, 0], [1, 1], [0, 0], [0, 0], pivot=[0, 0], components=[
      { type: 'BriskTools.Menus.Utils.SafeArea' },
    ], children=[
      sc.rect('Title', [0, 1], [0, 1], [240, -110], [400, 130], components=[sc.pillImage(c.navy)], children=[
        sc.label('Text', 'TWEENS', 66, c.gold, margin=10) + { position: [0, 5, 0] },
      ]),
      sc.rect('Counter', [1, 1], [1, 1], [-240, -110], [400, 130], components=[sc.pillImage(c.navy)], children=[
        sc.rect('Icon', [0, 0.5], [0, 0.5], [70, 4], [96, 96], id='counterIcon', components=[
          sc.image('CoinIcon', raycast=false),
        ]),
        sc.rect('Amount', [0, 0], [1, 1], [50, 5], [-130, -20], children=[
          sc.label('Text', '0', 62, c.gold) + { id: 'counterText' },
        ]),
      ]),
      sc.rect('Board', pos=[0, 35], size=[960, 656], components=[sc.panelImage(c.cream)], children=[
        tile(tiles[i].name,
             tiles[i].icon,
             tiles[i].mode,
             tiles[i].color,
             'art' + i,
             [column(i), row(i)],
             endsId='ends' + i)
        for i in std.range(0, std.length(tiles) - 1)
      ] + [
        tile('Coins', 'CoinIcon', 'FLY TO COUNTER', c.navy, 'coins', [column(5), row(5)], endsText='+250 EACH'),
        // Components alone: the player's end sets off the dispatcher on the stars.
        tile('Player',
             'CrownIcon',
             'DELAY 0.9 S',
             c.orange,
             'playerArt',
             [lower(0), -216],
             [216, 200],
             endsId='playerEnds',
             endsText='ENDS 0',
             titleSize=34,
             art=[
               t.player('TweenScaleIn', delay=0.9, ended=[sc.call('sample', 'CountPlayerEnd'), sc.call('stars', 'Play')]),
             ]),
        tile('Sequence',
             'PaintIcon',
             '3 IN A ROW',
             c.pink,
             'sequenceArt',
             [lower(1), -216],
             [216, 200],
             titleSize=34,
             art=[t.sequencePlayer(['TweenSlideIn', 'CounterBounce', 'TweenSpin'])]),
        tile('Dispatch',
             null,
             '3 AT ONCE',
             c.blue,
             'stars',
             [lower(2), -216],
             [216, 200],
             titleSize=34,
             artSize=[180, 60],
             artChildren=[star('starA', -58), star('starB', 0), star('starC', 58)],
             art=[
               t.dispatcher([
                 { target: 'starA', preset: 'CounterBounce' },
                 { target: 'starB', preset: 'CounterBounce', delay: 0.15 },
                 { target: 'starC', preset: 'CounterBounce', delay: 0.3 },
               ]),
             ]),
        tile('Rotator',
             'TireIcon',
             '60 DEG/S',
             c.purple,
             'rotatorArt',
             [lower(3), -216],
             [216, 200],
             titleSize=34,
             art=[t.rotator()]),
      ]),
      t.menuButton('Collect', 'COLLECT', [0.5, 0], [-205, 175], c.green, [sc.call('sample', 'Collect')]),
      t.menuButton('Replay', 'REPLAY', [0.5, 0], [205, 175], c.orange, [
        sc.call('sample', 'Replay'),
        sc.call('playerArt', 'Play'),
        sc.call('sequenceArt', 'Play'),
        sc.call('stars', 'Play'),
      ]),
    ]),
  ]),
])
