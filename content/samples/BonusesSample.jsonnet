// The rewarded bonuses on a lawn: every pickup in a row, turning on its
// disc, and behind them the player in each speed look and with the magnet.
// Below them, the picture the offer screen's camera draws of the big chest.
local bo = import 'bonuses.libsonnet';
local ch = import 'characters.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';

// A figure that only idles and runs, wearing `shown` of the player's looks.
local mannequin(name, position, shown, run=false) =
  local looks = bo.playerLooks(name);
  local show(o) = if std.objectHas(o, 'id') && std.member([name + n for n in shown], o.id) then o { active: true } else o;
  local parts = { [k]: [show(o) for o in looks.figureParts[k]] for k in std.objectFields(looks.figureParts) };
  bo.withFigureParts(s.object(name, position=position, children=[
    ch.model(ch.looks.player, 'CharacterMotion') + { children+: [show(o) for o in looks.modelChildren] },
  ] + (if std.member(shown, 'Magnet') then [looks.children[0].children[0] { id: name + 'MagnetLoop' }] else [])), parts)
  + { rotation: { euler: [0, 25, 0] } };

s.scene([
  s.object('Camera', position=[0, 8.5, 11], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 55, clearMode: 'Skybox', farClip: 200 } },
  ]) + { rotation: { euler: [44, 180, 0] } },
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
  ]) + { rotation: { euler: [50, 150, 0] } },
  p.box('Lawn', [40, 0.1, 30], p.palette.grass, position=[0, -0.05, 0], radius=0.02, castShadows=false),
] + [
  bo.pickup(bo.order[i], ids='pickup%d' % i) + { position: [-6.3 + i * 1.4, 0, 2.6] }
  for i in std.range(0, std.length(bo.order) - 1)
] + [
  mannequin('Shoes', [-5, 0, -1], ['SpeedShoeL', 'SpeedShoeR']),
  mannequin('Kart', [-3, 0, -1], ['SpeedKart']),
  mannequin('Horse', [-1, 0, -1], ['SpeedHorse']),
  mannequin('Jetpack', [1, 0, -1], ['SpeedJetpack']),
  mannequin('Plane', [3, 0, -1], ['SpeedPlane']),
  mannequin('Magnet', [5, 0, -1], ['Magnet']),
  bo.studio() + {
    children: [
      if c.name == 'Turn' then c {
        components: [comp { fields+: { playOnCreate: true } } for comp in c.components],
        children: [if v.name == 'VisualChestBig' then v { active: true } else v for v in c.children],
      } else c
      for c in super.children
    ],
  },
  sc.canvas('Canvas', children=[
    sc.rect('Picture', [0.5, 0], [0.5, 0], [0, 40], [360, 360], pivot=[0.5, 0], components=[sc.panelImage(sc.palette.navy)], children=[
      sc.rect('Model', size=[360, 360], components=[sc.image('BonusView', raycast=false)]),
    ]),
  ]),
])
