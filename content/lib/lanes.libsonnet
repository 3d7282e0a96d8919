// The looks of lanes and stations: floors, trims and what stands on each
// lane, so that the VIP lane, a main lane and its side lanes each read at a
// glance, and the props that mark a station before its sign is read. All
// of it is in the lane's frame: the stand at the origin, cars entering from
// +X and leaving to -X, the lane 6 wide along Z.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local w = import 'world.libsonnet';
local z = import 'zones.libsonnet';

local c = p.palette;

{
  // The height of a canopy's beams. The gameplay camera looks down past the
  // near side beam at a player working close along the car; lower than
  // this, that beam hides his head and shoulders.
  canopyHeight:: 4.2,
  // Where a station's totem sign stands, in the station's frame: by its
  // entry, past the far side lane's wall. The camera looks from the near
  // side, so there it never stands between the camera and the player.
  totemAt:: [4.5, 0, -11],
  // The height that the tops below are authored for.
  local topsHeight = 3.3,

  // An open frame over the stand, with a sign on its entry beam and a row
  // of `tops` along each side beam. It stands on its two far posts alone:
  // a post on the near side would stand between the camera and the player
  // at the car's ends and on his way to the corner benches.
  canopy(color, sign, tops=[])::
    local h = $.canopyHeight;
    s.object('Canopy', children=[
      p.box('Post' + i, [0.36, h, 0.36], color, position=[[3.4, h / 2, -2.75], [-3.4, h / 2, -2.75]][i], radius=0.12)
      for i in [0, 1]
    ] + [
      p.box('BeamL', [7.1, 0.3, 0.34], color, position=[0, h, -2.75], radius=0.1),
      p.box('BeamR', [7.1, 0.3, 0.34], color, position=[0, h, 2.75], radius=0.1),
      p.box('BeamIn', [0.34, 0.5, 5.8], color, position=[3.4, h, 0], radius=0.12),
      p.box('BeamOut', [0.34, 0.4, 5.8], color, position=[-3.4, h, 0], radius=0.12),
      p.box('Sign', [0.3, 0.9, 3], sign, position=[3.5, h + 0.7, 0], radius=0.16),
      p.box('SignBand', [0.34, 0.22, 2.3], '#ffffff', position=[3.52, h + 0.7, 0], radius=0.06),
      s.object('Tops', position=[0, h - topsHeight, 0], children=tops),
    ]),

  // Soap bubbles sitting on a canopy's side beams.
  bubbles:: [
    p.sphere('Bubble' + i, [0.32, 0.22, 0.26, 0.18][i % 4], ['#bfe9ff', '#ffffff', '#9fd8ff', '#e6f7ff'][i % 4], position=[
      -3 + i * 0.85,
      3.62 + (i % 2) * 0.1,
      (if i % 2 == 0 then 2.75 else -2.75),
    ], segments=12)
    for i in std.range(0, 7)
  ],

  // Spanners lying along a canopy's side beams, for a repair lane.
  spanners(color)::
    [
      s.object('Spanner' + i, position=[-2.9 + (i % 5) * 1.45, 3.52, (if i < 5 then 2.75 else -2.75)], children=[
        p.box('Shaft', [0.62, 0.1, 0.08], color, radius=0.03),
        p.cylinder('Head', 0.12, 0.09, color, position=[0.33, 0, 0], rotation=[90, 0, 0], segments=10),
      ]) + { rotation: { euler: [0, 0, (if i % 2 == 0 then 18 else -18)] } }
      for i in std.range(0, 9)
    ],

  // Small tires standing on a canopy's side beams, for a tire change lane.
  tireTops::
    [
      tire('TireTop' + i, [-2.9 + (i % 5) * 1.45, 3.72, (if i < 5 then 2.75 else -2.75)], radius=0.24)
      for i in std.range(0, 9)
    ],

  // Little pennants hung along both side beams.
  bunting(colors)::
    [
      p.box('Flag' + i,
            [0.34, 0.4, 0.05],
            colors[i % std.length(colors)],
            position=[-3.2 + (i % 9) * 0.8, $.canopyHeight - 0.35, (if i < 9 then 2.75 else -2.75)],
            radius=0.03)
      for i in std.range(0, 17)
    ],

  // A flower box at each corner of the lane.
  planters(color, flowers)::
    [
      s.object('Planter' + i, position=[[3.3, 0, 2.6], [3.3, 0, -2.6], [-3.3, 0, 2.6], [-3.3, 0, -2.6]][i], children=[
        p.box('Box', [0.9, 0.45, 0.5], color, position=[0, 0.23, 0], radius=0.08),
        p.sphere('BloomA', 0.17, flowers[i % std.length(flowers)], position=[-0.2, 0.55, 0], segments=8),
        p.sphere('BloomB', 0.15, flowers[(i + 1) % std.length(flowers)], position=[0.2, 0.55, 0.05], segments=8),
        p.sphere('Leaves', 0.22, c.leaf, position=[0, 0.48, -0.08], segments=8),
      ])
      for i in std.range(0, 3)
    ],

  // The VIP lane's carpet, gold stars and rope posts.
  vipDressing::
    [
      p.box('Carpet', [7.4, 0.08, 2.2], '#d63a5a', position=[0, 0.05, 0], radius=0.02, castShadows=false),
      p.box('CarpetEdgeL', [7.4, 0.085, 0.12], '#f2c14e', position=[0, 0.055, -1.1], radius=0.01, castShadows=false),
      p.box('CarpetEdgeR', [7.4, 0.085, 0.12], '#f2c14e', position=[0, 0.055, 1.1], radius=0.01, castShadows=false),
    ] + [
      s.object('RopePost' + i, position=[-3 + (i % 4) * 2, 0, (if i < 4 then 2.5 else -2.5)], children=[
        p.cylinder('Post', 0.08, 1, '#f2c14e', position=[0, 0.5, 0], segments=10),
        p.sphere('Knob', 0.12, '#f2c14e', position=[0, 1.04, 0], segments=10),
        p.cylinder('Foot', 0.2, 0.08, '#f2c14e', position=[0, 0.04, 0], segments=12),
      ])
      for i in std.range(0, 7)
    ] + [
      p.box('Rope' + i, [1.9, 0.07, 0.07], '#c0283e', position=[-2 + (i % 3) * 2, 0.85, (if i < 3 then 2.5 else -2.5)], radius=0.03)
      for i in std.range(0, 5)
    ] + [
      p.mesh('Star' + i, 'Extrude', {
        outline: [
          [0.5 * std.cos(3.14159265 / 2 + k * 3.14159265 / 5) * (if k % 2 == 0 then 1 else 0.45), 0.5 * std.sin(3.14159265 / 2 + k * 3.14159265 / 5) * (if k % 2 == 0 then 1 else 0.45)]
          for k in std.range(0, 9)
        ],
        depth: 0.04,
        color: '#ffd84d',
      }, [[3.1, 0.1, 0], [-3.3, 0.1, 0]][i], rotation=[90, 0, 0], castShadows=false)
      for i in std.range(0, 1)
    ],

  // The gate's own markings: a chequered stop line and yellow edges.
  gateDressing::
    [
      p.box('Check' + i,
            [0.4, 0.075, 0.4],
            (if i % 2 == 0 then '#2b2d33' else '#ffffff'),
            position=[-3.1 + (if i % 2 == 0 then 0 else 0), 0.045, -2.2 + i * 0.4],
            radius=0.01,
            castShadows=false)
      for i in std.range(0, 11)
    ],

  // Chevrons on the floor pointing the way out, in a lane's colour.
  chevrons(color)::
    [
      p.mesh('Chevron' + i, 'Extrude', {
        outline: [[0, 0.9], [-0.5, 0], [0, -0.9], [-0.3, -0.9], [-0.8, 0], [-0.3, 0.9]],
        depth: 0.05,
        color: color,
      }, [2.6 - i * 1.1, 0.05, 0], rotation=[90, 0, 0], castShadows=false)
      for i in std.range(0, 1)
    ],

  // Two flag poles at the lane's far corners with pennants strung between.
  flagLine(side, colors)::
    [
      p.cylinder('FlagPole' + i, 0.07, 2.6, '#ffffff', position=[(if i == 0 then 3.3 else -3.3), 1.3, side], segments=8)
      for i in [0, 1]
    ] + [
      p.box('Pennant' + i, [0.36, 0.42, 0.05], colors[i % std.length(colors)], position=[-3 + i * 0.75, 2.2 - 0.25 * std.sin(i * 3.14159265 / 8), side], radius=0.03)
      for i in std.range(0, 8)
    ],

  // The lane looks of a world: gate, VIP, a station's main and side lanes.
  meadow:: {
    gate: w.look('#f0c35a', trim='#f2c14e', wall='#fdf3e1', props=$.gateDressing),
    vip: w.look('#9a7de0', trim='#f2c14e', stripe='#ffd84d', wall='#6a4cc0', props=$.vipDressing),
    main: w.look('#58ace6', trim='#ffffff', wall='#3d7fd0', props=[$.canopy('#3d7fd0', '#f2c14e', $.bubbles)] + $.chevrons('#ffffff')),
    top: w.look('#f39a5a',
                trim='#ffffff',
                stripe='#ffffff',
                wall='#e98a2c',
                props=$.chevrons('#ffffff') + $.flagLine(-2.6, ['#e2453c', '#ffd84d', '#3d8be0', '#ffffff'])),
    bottom: w.look('#62c7a8',
                   trim='#ffffff',
                   stripe='#ffffff',
                   wall='#2f8f78',
                   props=$.chevrons('#ffffff') + $.planters('#8a5a3b', ['#ff6f91', '#ffd166', '#b07cff'])),
  },

  // Desert's lane looks: terracotta, turquoise and sun-bleached sand, with
  // cactus planters on the side lanes.
  desert:: {
    gate: w.look('#d39a55', trim='#fff3dc', wall='#f6e7cc', props=$.gateDressing),
    vip: w.look('#9a7de0', trim='#f2c14e', stripe='#ffd84d', wall='#6a4cc0', props=$.vipDressing),
    main: w.look('#d9774f', trim='#fff3dc', wall='#b4532f', props=[$.canopy('#b4532f', '#2fb3a6', $.bubbles)] + $.chevrons('#fff3dc')),
    top: w.look('#46b8ac',
                trim='#fff3dc',
                stripe='#fff3dc',
                wall='#2a8c82',
                props=$.chevrons('#fff3dc') + $.flagLine(-2.6, ['#d9774f', '#ffd84d', '#ffffff'])),
    bottom: w.look('#e8cf9b',
                   trim='#ffffff',
                   stripe='#b4532f',
                   wall='#c9a063',
                   props=$.chevrons('#b4532f') + $.planters('#b4532f', ['#ff6f91', '#ffd166', '#ffffff'])),
  },

  // Desert's palette for the looks on sale, as meadowSkins.
  desertSkins:: {
    main: [
      { floor: '#e08a5f', tile: '#d9774f', trim: '#fff3dc', stripe: '#fff3dc', wall: '#b4532f', frame: '#b4532f', sign: '#2fb3a6', roof: ['#fff3dc', '#b4532f'] },
      { floor: '#f0b35e', trim: '#ffffff', stripe: '#ffffff', wall: '#c77a2a', frame: '#c77a2a', sign: '#d9774f', roof: ['#ffffff', '#c77a2a'], flags: ['#d9774f', '#2fb3a6', '#ffffff'] },
    ],
    top: [
      { floor: '#5cc4b8', tile: '#46b8ac', trim: '#fff3dc', stripe: '#fff3dc', wall: '#2a8c82', frame: '#2a8c82', sign: '#f0b35e', roof: ['#fff3dc', '#2a8c82'] },
      { floor: '#7fa7d9', trim: '#ffffff', stripe: '#fff3dc', wall: '#4a6fb0', frame: '#4a6fb0', sign: '#ffd84d', roof: ['#ffffff', '#4a6fb0'], flags: ['#ffd84d', '#ffffff', '#d9774f'] },
    ],
    bottom: [
      { floor: '#efdcb1', tile: '#e8cf9b', trim: '#ffffff', stripe: '#b4532f', wall: '#c9a063', frame: '#c9a063', sign: '#46b8ac', roof: ['#ffffff', '#c9a063'] },
      { floor: '#e89a9a', trim: '#ffffff', stripe: '#ffffff', wall: '#b85b66', frame: '#b85b66', sign: '#6cc760', roof: ['#ffffff', '#b85b66'], flags: ['#6cc760', '#ffffff', '#ffd84d'] },
    ],
    deluxe: { floor: '#3a2a26', trim: '#f2c14e', stripe: '#ffd84d', wall: '#2a1e1b', frame: '#f2c14e', sign: '#2fb3a6', roof: ['#f2c14e', '#2a1e1b'] },
  },

  // A row of bulbs on short posts along both sides, for the grander looks.
  lights(color, bulb=c.lampLight)::
    [
      s.object('Light' + i, position=[-3 + (i % 4) * 2, 0, (if i < 4 then 2.62 else -2.62)], children=[
        p.cylinder('Post', 0.06, 0.9, color, position=[0, 0.45, 0], segments=8),
        p.sphere('Bulb', 0.14, bulb, position=[0, 0.98, 0], segments=10),
      ])
      for i in std.range(0, 7)
    ],

  // A striped awning along a canopy's far beam, with lamps hung from the
  // side beams: it leaves the stand open to the camera, which looks down
  // from the near side.
  roof(colors)::
    [
      p.box('Awning' + i, [1.16, 0.12, 1.5], colors[i % std.length(colors)], position=[-2.9 + i * 1.16, $.canopyHeight + 0.05, -3.1], rotation=[-16, 0, 0], radius=0.05)
      for i in std.range(0, 5)
    ] + [
      p.sphere('Lamp' + i, 0.16, c.lampLight, position=[-2.4 + (i % 3) * 2.4, $.canopyHeight - 0.35, (if i < 3 then 2.75 else -2.75)], segments=10)
      for i in std.range(0, 5)
    ],

  // A potted palm past each side wall, clear of the walk round the car;
  // the two stand apart along the lane, so that those of neighbouring lanes
  // never meet in the gap between them.
  palms(pot, leaf=c.leaf)::
    [
      s.object('Palm' + i, position=(if i == 0 then [-3.2, 0, 3.6] else [-1, 0, -3.6]), children=[
        p.cylinder('Pot', 0.3, 0.45, pot, position=[0, 0.23, 0], segments=14),
        p.cylinder('Trunk', 0.07, 1.3, c.trunk, position=[0, 1.05, 0], segments=8),
      ] + [
        p.box('Frond' + k, [0.9, 0.05, 0.22], leaf, position=[0.35 * std.cos(k * 1.2566), 1.68, 0.35 * std.sin(k * 1.2566)], radius=0.02, rotation=[0, -k * 72, -18])
        for k in std.range(0, 4)
      ])
      for i in [0, 1]
    ],

  // A floor pattern: squares of `color` laid as a checkerboard over the floor.
  tiles(color)::
    [
      p.box('Tile' + i + '_' + j, [0.9, 0.065, 0.9], color, position=[-3.15 + i * 1.8 + (j % 2) * 0.9, 0.035, -2.25 + j * 0.9], radius=0.01, castShadows=false)
      for i in std.range(0, 3)
      for j in std.range(0, 5)
    ],

  // The look of a lane's skin on sale at revenue `level` (1, 2, 3), look
  // `v` (0 and 1 standard, 2 deluxe), for the lane `key` ('top', 'main' or
  // 'bottom') of the palette `theme`. Each level adds to the one before it:
  // a first level repaints the floor and hangs its trim, a second raises a
  // canopy, a third roofs it and lights the sides. The deluxe look is dark
  // with gold at every level, with a carpet, bulbs and palms.
  skinLookAt(key, theme, level, v)::
    local gold = '#f2c14e';
    local pal = if v == 2 then theme.deluxe else theme[key][v];
    local dressing =
      (if v == 2 then $.vipDressing[0:3] else $.chevrons(pal.stripe))
      + (if level >= 1 && v == 0 then $.tiles(pal.tile) else [])
      + (if level >= 1 && v == 1 then $.flagLine(-2.6, pal.flags) + $.flagLine(2.6, pal.flags) else [])
      + (if level >= 2 then [$.canopy(pal.frame, pal.sign, if v == 2 then $.bubbles else [])] else [])
      + (if level >= 3 then $.roof(pal.roof) else [])
      + (if level >= 3 && v == 0 then $.planters(pal.frame, ['#ff6f91', '#ffd166', '#ffffff']) else [])
      + (if level >= 3 && v == 1 then $.bunting(pal.flags) else [])
      + (if v == 2 then $.lights(gold) + (if level >= 2 then $.palms('#ffffff') else []) else []);
    w.look(pal.floor, trim=pal.trim, stripe=pal.stripe, wall=pal.wall, props=dressing),

  // A skin object showing `look` on its own, as a lane wears it.
  skinLook(look):: w.skin('Look', look),

  // A lane's skins on sale, one list of three a revenue level (ids 1, 2 and
  // 3), for the lane `key` of the palette `theme`, as skinLookAt.
  // `icons` names the sprite of a look's card: icons(key, level, v) pictures
  // each level, icons(key, v) one picture for all levels.
  skinsByLevel(laneId, key, theme, levels=3, icons=null)::
    local icon(level, v) =
      if icons == null then null
      else if std.length(icons) == 3 then icons(key, level, v)
      else icons(key, v);
    [
      [
        w.skin(laneId + 'Skin' + level + ['A', 'B', 'Deluxe'][v],
               $.skinLookAt(key, theme, level, v),
               skinId=v + 1,
               level=level,
               overview=icon(level, v)) + { name: 'Skin' + level + ['A', 'B', 'Deluxe'][v] }
        for v in [0, 1, 2]
      ]
      for level in std.range(1, levels)
    ],

  // Meadow's palette for the looks on sale: two standard looks a lane and
  // one deluxe look that all lanes share.
  meadowSkins:: {
    main: [
      { floor: '#6bbcef', tile: '#58ace6', trim: '#ffffff', stripe: '#ffffff', wall: '#3d7fd0', frame: '#3d7fd0', sign: '#f2c14e', roof: ['#ffffff', '#3d7fd0'] },
      { floor: '#7fd6c4', trim: '#ffd84d', stripe: '#ffffff', wall: '#2f9c8a', frame: '#2f9c8a', sign: '#ff8a3d', roof: ['#ffd84d', '#ffffff'], flags: ['#ff8a3d', '#ffd84d', '#ffffff'] },
    ],
    top: [
      { floor: '#f6ac70', tile: '#f39a5a', trim: '#ffffff', stripe: '#ffffff', wall: '#e98a2c', frame: '#e98a2c', sign: '#3d8be0', roof: ['#ffffff', '#e98a2c'] },
      { floor: '#f28b8b', trim: '#ffffff', stripe: '#fff3c4', wall: '#c9474f', frame: '#c9474f', sign: '#ffd84d', roof: ['#ffffff', '#c9474f'], flags: ['#ffd84d', '#ffffff', '#3d8be0'] },
    ],
    bottom: [
      { floor: '#79d3b6', tile: '#62c7a8', trim: '#ffffff', stripe: '#ffffff', wall: '#2f8f78', frame: '#2f8f78', sign: '#ff6f91', roof: ['#ffffff', '#2f8f78'] },
      { floor: '#b9a3ec', trim: '#ffffff', stripe: '#ffffff', wall: '#7a5cc9', frame: '#7a5cc9', sign: '#6cc760', roof: ['#ffffff', '#7a5cc9'], flags: ['#6cc760', '#ffffff', '#ff6f91'] },
    ],
    deluxe: { floor: '#3b2f4f', trim: '#f2c14e', stripe: '#ffd84d', wall: '#2b2340', frame: '#f2c14e', sign: '#d63a5a', roof: ['#f2c14e', '#2b2340'] },
  },

  // What marks a wash station while it waits for its service: a tank on
  // legs with a pipe, soap barrels, a tall totem sign with a drop on top,
  // in the station's frame (its main stand at the origin).
  washProps::
    [
      s.object('Totem', position=$.totemAt, children=[
        p.box('Foot', [1.4, 0.4, 1], c.kerb, position=[0, 0.2, 0], radius=0.08),
        p.box('Pole', [0.5, 4.6, 0.5], '#3d8be0', position=[0, 2.5, 0], radius=0.14),
        p.box('Board', [2.6, 1.6, 0.4], '#ffffff', position=[0, 4.2, 0], radius=0.2),
        p.box('Stripe', [2.2, 0.3, 0.44], '#3d8be0', position=[0, 3.8, 0], radius=0.08),
        p.sphere('Drop', 0.62, '#4fb4ff', position=[0, 5.6, 0], segments=16),
        p.cone('DropTip', 0.44, 0.7, '#4fb4ff', position=[0, 6.3, 0]),
      ]),
      s.object('Tank', position=[-7, 0, -11.3], children=[
        p.box('Leg' + i, [0.16, 1.6, 0.16], c.lampPole, position=[[0.7, 0.8, 0.5], [-0.7, 0.8, 0.5], [0.7, 0.8, -0.5], [-0.7, 0.8, -0.5]][i], radius=0.04)
        for i in std.range(0, 3)
      ] + [
        p.cylinder('Drum', 0.9, 2.2, '#4d8fd6', position=[0, 2.2, 0], rotation=[0, 0, 90], segments=20),
        p.cylinder('Hoop', 0.95, 0.16, '#ffffff', position=[0.5, 2.2, 0], rotation=[0, 0, 90], segments=20),
        p.cylinder('Pipe', 0.1, 2.4, '#d9dde4', position=[1.5, 1.2, 0], segments=8),
      ]),
      s.object('Soap', position=[6.5, 0, -11.3], children=[
        p.cylinder('BarrelA', 0.38, 0.95, '#ff6f91', position=[0, 0.48, 0], segments=16),
        p.cylinder('BarrelB', 0.38, 0.95, '#ffd166', position=[0.85, 0.48, 0.1], segments=16),
        p.cylinder('BarrelC', 0.38, 0.95, '#6cc760', position=[0.4, 1.43, 0.05], segments=16),
        p.sphere('Foam', 0.3, '#ffffff', position=[0.4, 2, 0.05], segments=12),
      ]),
    ],

  // A station's main-lane look for another service: the world's own main
  // look with the canopy in the service's colour and `tops` on its beams.
  serviceLooks(looks, frame, sign, tops=[]):: looks {
    main: looks.main { props: [$.canopy(frame, sign, tops)] + $.chevrons('#ffffff') },
  },

  // A tall totem sign by a station's entry with its service's emblem on
  // top, and a prop of the trade at each far corner, in the station's frame.
  local totem(color, emblem) =
    s.object('Totem', position=$.totemAt, children=[
      p.box('Foot', [1.4, 0.4, 1], c.kerb, position=[0, 0.2, 0], radius=0.08),
      p.box('Pole', [0.5, 4.6, 0.5], color, position=[0, 2.5, 0], radius=0.14),
      p.box('Board', [2.6, 1.6, 0.4], '#ffffff', position=[0, 4.2, 0], radius=0.2),
      p.box('Stripe', [2.2, 0.3, 0.44], color, position=[0, 3.8, 0], radius=0.08),
      s.object('Emblem', position=[0, 5.6, 0], children=emblem),
    ]),
  local tire(name, position, rotation=[90, 0, 0], radius=0.45) =
    s.object(name, position=position, children=[
      p.mesh('Tread', 'Cylinder', { radius: radius, height: 0.3, segments: 20, bevel: 0.08, color: c.tire }, rotation=rotation),
      p.mesh('Hub', 'Cylinder', { radius: radius * 0.5, height: 0.32, segments: 14, color: c.rim }, rotation=rotation),
    ]),
  local tireStack(name, position, count=3) =
    s.object(name, position=position, children=[
      tire('Tire' + i, [0, 0.17 + i * 0.32, 0], rotation=[0, 0, 0])
      for i in std.range(0, count - 1)
    ]),
  local can(name, position, color) =
    s.object(name, position=position, children=[
      p.cylinder('Can', 0.3, 0.6, '#d9dde4', position=[0, 0.3, 0], segments=16),
      p.cylinder('Band', 0.31, 0.3, color, position=[0, 0.32, 0], segments=16),
      p.cylinder('Lid', 0.31, 0.05, color, position=[0, 0.62, 0], segments=16),
    ]),
  local pump(name, position, color) =
    s.object(name, position=position, children=[
      p.box('Base', [1, 0.2, 0.7], c.kerb, position=[0, 0.1, 0], radius=0.05),
      p.box('Body', [0.8, 1.8, 0.5], color, position=[0, 1.1, 0], radius=0.12),
      p.box('Screen', [0.5, 0.35, 0.06], '#bfe2f6', position=[0, 1.6, 0.26], radius=0.04),
      p.box('Nozzle', [0.16, 0.5, 0.16], '#3d4455', position=[0.5, 1.1, 0], radius=0.05),
    ]),

  // What marks each service's station, in the station's frame (its main
  // stand at the origin): a totem by the entry and props along the
  // far side, clear of the lanes.
  paintProps::
    [
      totem('#e2453c', [
        p.box('Brush', [0.5, 0.9, 0.25], '#8a5a3b', position=[0, 0, 0], radius=0.08),
        p.box('Bristles', [0.7, 0.5, 0.3], '#ffd84d', position=[0, 0.7, 0], radius=0.1),
        p.sphere('Drip', 0.22, '#e2453c', position=[0.2, 1.1, 0], segments=12),
      ]),
    ] + [
      can('Can' + i, [5.8 + i * 0.75, 0, -11.3], ['#3d8be0', '#e2453c', '#ffd84d', '#4fae4e'][i])
      for i in std.range(0, 3)
    ] + [
      s.object('Easel', position=[-7, 0, -11.3], children=[
        p.box('LegL', [0.14, 2.4, 0.14], '#8a5a3b', position=[-0.5, 1.2, 0], radius=0.04, rotation=[0, 0, 8]),
        p.box('LegR', [0.14, 2.4, 0.14], '#8a5a3b', position=[0.5, 1.2, 0], radius=0.04, rotation=[0, 0, -8]),
        p.box('Board', [1.6, 1.2, 0.1], '#ffffff', position=[0, 1.7, 0.1], radius=0.05),
        p.box('StripeA', [1.3, 0.2, 0.12], '#e2453c', position=[0, 1.95, 0.12], radius=0.04),
        p.box('StripeB', [1.3, 0.2, 0.12], '#3d8be0', position=[0, 1.65, 0.12], radius=0.04),
        p.box('StripeC', [1.3, 0.2, 0.12], '#ffd84d', position=[0, 1.35, 0.12], radius=0.04),
      ]),
    ],
  inflateProps::
    [
      totem('#2f9c8a', [
        tire('Tire', [0, 0, 0], rotation=[90, 0, 0], radius=0.6),
        p.cone('Arrow', 0.3, 0.5, '#ffffff', position=[0, 0.9, 0]),
      ]),
      s.object('Compressor', position=[-7, 0, -11.3], children=[
        p.box('Tank', [1.6, 0.9, 0.9], '#2f9c8a', position=[0, 0.6, 0], radius=0.3),
        p.cylinder('Gauge', 0.28, 0.1, '#ffffff', position=[0, 1.2, 0.35], rotation=[90, 0, 0], segments=16),
        p.box('Handle', [1.2, 0.12, 0.12], '#3d4455', position=[0, 1.25, -0.2], radius=0.04),
      ]),
      tireStack('Tires', [6.5, 0, -11.3]),
    ],
  fuelProps::
    [
      totem('#f39c34', [
        p.sphere('Drop', 0.55, '#f39c34', position=[0, 0, 0], segments=16),
        p.cone('DropTip', 0.4, 0.65, '#f39c34', position=[0, 0.65, 0]),
      ]),
      pump('PumpA', [-7.5, 0, -11.3], '#e2453c'),
      pump('PumpB', [-6, 0, -11.3], '#ffd84d'),
      pump('PumpC', [-4.5, 0, -11.3], '#4fae4e'),
      s.object('Barrels', position=[6.5, 0, -11.3], children=[
        p.cylinder('BarrelA', 0.38, 0.95, '#e2453c', position=[0, 0.48, 0], segments=16),
        p.cylinder('BarrelB', 0.38, 0.95, '#f39c34', position=[0.85, 0.48, 0.1], segments=16),
      ]),
    ],
  repairProps::
    [
      totem('#7a5cc9', [
        p.box('Handle', [0.28, 1.1, 0.2], '#d9dde4', position=[0, 0, 0], radius=0.08, rotation=[0, 0, 30]),
        p.cylinder('Jaw', 0.3, 0.2, '#d9dde4', position=[0.3, 0.55, 0], rotation=[90, 0, 0], segments=12),
      ]),
      s.object('Toolbox', position=[-7, 0, -11.3], children=[
        p.box('Box', [1.4, 0.6, 0.7], '#e2453c', position=[0, 0.3, 0], radius=0.08),
        p.box('Lid', [1.45, 0.15, 0.75], '#c9474f', position=[0, 0.66, 0], radius=0.05),
        p.box('Handle', [0.6, 0.12, 0.12], '#3d4455', position=[0, 0.82, 0], radius=0.04),
      ]),
      s.object('Parts', position=[6.5, 0, -11.3], children=[
        p.box('Door', [1.2, 0.9, 0.12], '#3d8be0', position=[0, 0.45, 0], radius=0.1, rotation=[0, 0, 10]),
        p.box('Hood', [1, 0.1, 0.8], '#f2c14e', position=[0.9, 0.1, 0.1], radius=0.05),
      ]),
    ],
  tireChangeProps::
    [
      totem('#3d4455', [tire('Tire', [0, 0, 0], rotation=[90, 0, 0], radius=0.6)]),
      tireStack('TiresA', [6, 0, -11.3], 4),
      tireStack('TiresB', [7, 0, -11.1], 2),
      s.object('Jack', position=[-7, 0, -11.3], children=[
        p.box('Base', [1.3, 0.2, 0.5], '#e2453c', position=[0, 0.1, 0], radius=0.06),
        p.box('Post', [0.2, 0.9, 0.2], '#e2453c', position=[0.4, 0.55, 0], radius=0.05),
        p.box('Pad', [0.5, 0.1, 0.4], '#3d4455', position=[0.4, 1.05, 0], radius=0.03),
      ]),
    ],

  // A board standing on two posts, facing +Z, with bold outlined words on
  // a world canvas.
  board(name, text, position, color='#e2453c', size=[3.4, 1.4])::
    s.object(name, position=position, children=[
      p.box('PostL', [0.16, 2.2, 0.16], '#8a5a3b', position=[-size[0] / 2 + 0.3, 1.1, 0], radius=0.04),
      p.box('PostR', [0.16, 2.2, 0.16], '#8a5a3b', position=[size[0] / 2 - 0.3, 1.1, 0], radius=0.04),
      p.box('Board', [size[0], size[1], 0.14], '#ffffff', position=[0, 2.2, 0], radius=0.12),
      p.box('Face', [size[0] - 0.25, size[1] - 0.25, 0.16], color, position=[0, 2.2, 0], radius=0.1),
      s.object('Canvas', components=[
        {
          // A world canvas's rectangle places it: its position is the local x and y.
          type: 'Engine.RectTransform',
          fields: { anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], pivot: [0.5, 0.5], anchoredPosition: [0, 2.2], sizeDelta: [size[0] * 100, size[1] * 100] },
        },
        { type: 'Engine.Canvas', fields: { renderMode: 'WorldSpace' } },
      ], children=[
        s.object('Text', components=[
          { type: 'Engine.RectTransform', fields: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] } },
          z.text(text, 96, '#ffffff'),
        ]),
      ]) + { position: [0, 2.2, 0.1], rotation: { euler: [0, 180, 0] }, scale: [0.01, 0.01, 0.01] },
    ]),

  // The lot of a station not yet bought: the outlines of its three lanes
  // painted on the paving, cones at the corners and a sale board.
  teaser::
    [
      p.box('Outline' + i + side, [0.16, 0.07, 5.2], '#ffffff', position=[(if side == 'In' then 3.8 else -3.8), 0.045, (i - 1) * w.laneSpacing], radius=0.01, castShadows=false)
      for i in [0, 1, 2]
      for side in ['In', 'Out']
    ] + [
      p.box('Dash' + i + '_' + j, [0.8, 0.07, 0.16], '#ffffff', position=[-3 + j * 2, 0.045, (i - 1) * w.laneSpacing + (if i == 0 then 2.6 else -2.6)], radius=0.01, castShadows=false)
      for i in [0, 2]
      for j in std.range(0, 3)
    ] + [
      s.object('Cone' + i, position=[[3.6, 0, 2.2], [3.6, 0, -2.2], [-3.6, 0, 2.2], [-3.6, 0, -2.2]][i], children=[
        p.box('Foot', [0.5, 0.06, 0.5], '#e2453c', position=[0, 0.03, 0], radius=0.02),
        p.cone('Cone', 0.2, 0.7, '#ff8a3d', position=[0, 0.4, 0]),
        p.cylinder('Band', 0.13, 0.1, '#ffffff', position=[0, 0.42, 0], segments=12),
      ])
      for i in std.range(0, 3)
    ] + [
      $.board('SaleBoard', 'FOR SALE', [0, 0, -4.6], size=[4.2, 1.6]),
    ],

  // Tarmac where a station's lane roads fan out from one lane to three,
  // from x0 to x1 in the station's frame, with kerbs along both sides. At
  // `marksAt` (a station-frame x, clear of the zones past the lanes' exits)
  // each lane's line has an arrow the way the cars drive (-X) between two
  // dashes.
  forecourt(name, x0, x1, color='#5b6170', marksAt=null, marking='#ffffff')::
    local d = 2 * w.laneSpacing + 2.8;
    local mid = (x0 + x1) / 2;
    s.object(name, position=[mid, 0, 0], children=[
      p.box('Tarmac', [std.abs(x1 - x0), 0.05, d], color, position=[0, 0.025, 0], radius=0.02, castShadows=false),
      p.box('KerbNear', [std.abs(x1 - x0), 0.16, 0.28], '#e9e4d6', position=[0, 0.08, d / 2 + 0.14], radius=0.05),
      p.box('KerbFar', [std.abs(x1 - x0), 0.16, 0.28], '#e9e4d6', position=[0, 0.08, -d / 2 - 0.14], radius=0.05),
    ] + (if marksAt == null then [] else [
           p.box('Dash' + k + side, [0.8, 0.02, 0.16], marking, position=[marksAt - mid + (if side == 'In' then 1.3 else -1.3), 0.055, (k - 1) * w.laneSpacing], radius=0.01, castShadows=false)
           for k in [0, 1, 2]
           for side in ['In', 'Out']
         ] + [
           p.mesh('Arrow' + k,
                  'Extrude',
                  { outline: [[0.3, 0.42], [0.3, -0.42], [-0.35, 0]], depth: 0.02, color: marking },
                  [marksAt - mid, 0.06, (k - 1) * w.laneSpacing],
                  rotation=[90, 0, 0],
                  castShadows=false)
           for k in [0, 1, 2]
         ])),

  // The paved lot a station's lanes stand on, with a kerb all round.
  lot(lanes, color='#a29b8b')::
    local d = lanes * w.laneSpacing;
    s.object('Lot', position=[0, 0, (if lanes == 2 then -w.laneSpacing / 2 else 0)], children=[
      p.box('Paving', [w.laneLength + 1.2, 0.05, d], color, position=[0, 0.02, 0], radius=0.02, castShadows=false),
      p.box('KerbNear', [w.laneLength + 1.5, 0.16, 0.28], '#e9e4d6', position=[0, 0.08, d / 2], radius=0.05),
      p.box('KerbFar', [w.laneLength + 1.5, 0.16, 0.28], '#e9e4d6', position=[0, 0.08, -d / 2], radius=0.05),
    ]),
}
