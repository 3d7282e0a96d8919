// Roadside scenery: roads with kerbs and markings, and what stands on the
// verges. Every piece stands on the ground (height 0) at its position; a
// road runs along world X.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

local c = p.palette;

{
  // A straight road from x = `from` to x = `to` at depth z, with kerbs on
  // both sides and dashes down the middle, in the shared palette's colours
  // unless a world gives its own.
  road(name, from, to, z=0, width=5.2, dashes=true, kerbs=true, tarmac=c.road, kerb=c.kerb, marking=c.marking)::
    local length = to - from;
    local mid = (from + to) / 2;
    local dashCount = std.floor(length / 3.5);
    s.object(name, position=[mid, 0, z], children=[
                                                  p.mesh('Tarmac',
                                                         'Road',
                                                         { points: [[-length / 2, 0.01, 0], [length / 2, 0.01, 0]], width: width, color: tarmac },
                                                         castShadows=false),
                                                ] + (if kerbs then [
                                                       p.box('KerbNear', [length, 0.18, 0.3], kerb, position=[0, 0.09, width / 2 + 0.15], radius=0.04),
                                                       p.box('KerbFar', [length, 0.18, 0.3], kerb, position=[0, 0.09, -width / 2 - 0.15], radius=0.04),
                                                     ] else [])
                                                + (if dashes then [
                                                     s.object('Markings', children=[
                                                       p.box('Dash' + i,
                                                             [1.6, 0.02, 0.16],
                                                             marking,
                                                             position=[-length / 2 + 1.75 + i * 3.5, 0.02, 0],
                                                             radius=0,
                                                             castShadows=false)
                                                       for i in std.range(0, dashCount - 1)
                                                     ]),
                                                   ] else [])),

  // A painted stripe on the tarmac: stop lines, bays and arrows.
  stripe(name, position, size, color=c.marking)::
    p.box(name, [size[0], 0.02, size[1]], color, position=[position[0], 0.025, position[1]], radius=0, castShadows=false),

  // A round bush of two or three leafy lumps.
  bush(name, position, size=0.6)::
    s.object(name, position=position, children=[
      p.mesh('LumpA', 'IcoSphere', { radius: size, segments: 1, color: c.leaf }, [0, size * 0.7, 0]),
      p.mesh('LumpB', 'IcoSphere', { radius: size * 0.75, segments: 1, color: c.leafLight }, [size * 0.7, size * 0.55, 0.2]),
      p.mesh('LumpC', 'IcoSphere', { radius: size * 0.6, segments: 1, color: c.grassDark }, [-size * 0.6, size * 0.45, -0.15]),
    ]),

  // A tall pine of stacked cones.
  pine(name, position, height=3.4)::
    s.object(name, position=position, children=[
      p.cylinder('Trunk', 0.13, height * 0.3, c.trunk, position=[0, height * 0.15, 0], segments=8),
      p.cone('Low', height * 0.26, height * 0.42, '#3f9a4a', position=[0, height * 0.45, 0]),
      p.cone('High', height * 0.19, height * 0.36, '#4fae4e', position=[0, height * 0.72, 0]),
    ]),

  // A patch of flowers: a few little coloured spheres on stalks.
  flowers(name, position, colors=['#ff6f91', '#ffd166', '#ffffff'])::
    s.object(name, position=position, children=[
      p.sphere('Flower' + i, 0.12, colors[i % std.length(colors)], position=[
        [0, 0.15, 0],
        [0.35, 0.15, 0.2],
        [-0.3, 0.15, 0.25],
        [0.15, 0.15, -0.35],
        [-0.25, 0.15, -0.2],
      ][i], segments=8)
      for i in std.range(0, 4)
    ]),

  // A low wooden fence along X, `length` long.
  fence(name, position, length=6, color='#f4e1c1')::
    local posts = std.floor(length / 1.5) + 1;
    s.object(name, position=position, children=[
      p.box('Post' + i, [0.14, 0.8, 0.14], color, position=[-length / 2 + i * length / (posts - 1), 0.4, 0], radius=0.04)
      for i in std.range(0, posts - 1)
    ] + [
      p.box('RailLow', [length, 0.1, 0.06], color, position=[0, 0.3, 0], radius=0.02),
      p.box('RailHigh', [length, 0.1, 0.06], color, position=[0, 0.62, 0], radius=0.02),
    ]),

  // A little house with a pitched roof, its door facing +Z.
  house(name, position, wall=c.wall, roof=c.roof, size=[4, 2.6, 3.4], yaw=0)::
    local w = size[0];
    local h = size[1];
    local d = size[2];
    s.object(name, position=position, children=[
      p.box('Walls', [w, h, d], wall, position=[0, h / 2, 0], radius=0.1),
      p.mesh('Roof', 'Extrude', {
        outline: [[-w / 2 - 0.3, 0], [w / 2 + 0.3, 0], [0, h * 0.55]],
        depth: d + 0.5,
        bevel: 0.06,
        color: roof,
      }, [0, h - 0.02, 0]),
      p.box('Door', [0.9, 1.6, 0.1], '#9b6b4b', position=[-w / 4, 0.8, d / 2 + 0.02], radius=0.04),
      p.box('Window', [1, 0.8, 0.1], '#bfe2f6', position=[w / 4, h * 0.55, d / 2 + 0.02], radius=0.05),
      p.box('Chimney', [0.4, 0.9, 0.4], '#c9b8a6', position=[w / 4, h + h * 0.35, -d / 6], radius=0.05),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A roadside sign on two posts; `icon` is a sprite drawn on its face.
  sign(name, position, color=c.sign, width=2.2, yaw=0)::
    s.object(name, position=position, children=[
      p.cylinder('PostL', 0.06, 2, c.lampPole, position=[-width / 2 + 0.2, 1, 0], segments=8),
      p.cylinder('PostR', 0.06, 2, c.lampPole, position=[width / 2 - 0.2, 1, 0], segments=8),
      p.box('Board', [width, 1, 0.14], color, position=[0, 2.1, 0], radius=0.12),
      p.box('Stripe', [width - 0.4, 0.14, 0.16], '#ffffff', position=[0, 2.1, 0], radius=0.04),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A gentle grassy mound, for the horizon.
  hill(name, position, radius=8, height=3, color=c.grassDark)::
    s.object(name, position=position, children=[
      p.mesh('Mound', 'Sphere', { radius: radius, segments: 20, color: color }, [0, height - radius, 0], castShadows=false),
    ]),

  // A traffic cone.
  cone(name, position, size=0.5)::
    s.object(name, position=position, children=[
      p.box('Foot', [size * 0.9, size * 0.1, size * 0.9], '#e2453c', position=[0, size * 0.05, 0], radius=0.03),
      p.cone('Cone', size * 0.32, size * 1.2, '#ff8a3d', position=[0, size * 0.7, 0]),
      p.cylinder('Band', size * 0.2, size * 0.16, '#ffffff', position=[0, size * 0.72, 0], segments=14),
    ]),

  // The paved yard of a service area from x0 down to x1 and depth z0 to z1,
  // its kerb all round but where the road comes in and goes out.
  apron(name, x0, x1, z0, z1, color='#e9e1cf', gap=5.6)::
    local w = x0 - x1;
    local d = z1 - z0;
    local sideLen = (d - gap) / 2;
    s.object(name, position=[(x0 + x1) / 2, 0, (z0 + z1) / 2], children=[
      p.box('Paving', [w, 0.04, d], color, position=[0, 0.02, 0], radius=0.02, castShadows=false),
      p.box('KerbNear', [w + 0.3, 0.2, 0.3], c.kerb, position=[0, 0.1, d / 2], radius=0.05),
      p.box('KerbFar', [w + 0.3, 0.2, 0.3], c.kerb, position=[0, 0.1, -d / 2], radius=0.05),
    ] + [
      p.box('KerbEnd' + e + i,
            [0.3, 0.2, sideLen],
            c.kerb,
            position=[(if e == 'In' then w / 2 else -w / 2), 0.1, (if i == 0 then -1 else 1) * (gap / 2 + sideLen / 2)],
            radius=0.05)
      for e in ['In', 'Out']
      for i in [0, 1]
    ]),

  // A red barn with white trim and a hay loft door.
  barn(name, position, yaw=0, color='#d9534f')::
    s.object(name, position=position, children=[
      p.box('Walls', [5, 3, 4], color, position=[0, 1.5, 0], radius=0.12),
      p.mesh('Roof', 'Extrude', {
        outline: [[-2.9, 0], [2.9, 0], [1.5, 1.5], [-1.5, 1.5]],
        depth: 4.5,
        bevel: 0.08,
        color: '#6b4a3a',
      }, [0, 2.98, 0]),
      p.box('Door', [2, 2.2, 0.1], '#fdf3e1', position=[0, 1.1, 2.02], radius=0.05),
      p.box('DoorX', [0.14, 2.6, 0.12], color, position=[0, 1.1, 2.06], radius=0.03, rotation=[0, 0, 40]),
      p.box('DoorY', [0.14, 2.6, 0.12], color, position=[0, 1.1, 2.06], radius=0.03, rotation=[0, 0, -40]),
      p.box('Loft', [1, 0.8, 0.1], '#fdf3e1', position=[0, 3.4, 2.02], radius=0.05),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A round hay bale lying on its side.
  hay(name, position, yaw=0)::
    p.mesh(name, 'Cylinder', { radius: 0.6, height: 1, segments: 16, bevel: 0.12, color: '#e8c45a' }, position=[position[0], 0.6, position[2]], rotation=[90, yaw, 0]),

  // A water tower on four legs.
  tower(name, position, color='#4d8fd6')::
    s.object(name, position=position, children=[
      p.box('Leg' + i, [0.18, 4, 0.18], '#8a5a3b', position=[[0.8, 2, 0.8], [-0.8, 2, 0.8], [0.8, 2, -0.8], [-0.8, 2, -0.8]][i], radius=0.04)
      for i in std.range(0, 3)
    ] + [
      p.cylinder('Tank', 1.3, 1.8, color, position=[0, 4.9, 0], segments=22),
      p.cone('Top', 1.45, 0.8, '#e5645b', position=[0, 6.2, 0]),
    ]),

  // A windmill with four sails facing +Z.
  windmill(name, position, yaw=0)::
    s.object(name, position=position, children=[
      p.cylinder('Tower', 1.1, 5.5, '#fdf3e1', position=[0, 2.75, 0], segments=16),
      p.cone('Cap', 1.3, 1.4, '#e5645b', position=[0, 6.2, 0]),
      s.object('Sails', position=[0, 5.4, 1.2], children=[
        p.box('Sail' + i,
              [0.5, 3.2, 0.08],
              '#ffffff',
              position=[0, 0, 0],
              radius=0.04,
              rotation=[0, 0, i * 90 + 20],
              children=[])
        for i in std.range(0, 1)
      ] + [p.sphere('Hub', 0.28, '#8a5a3b', segments=10)]),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A billboard on two legs with a coloured face and a white band.
  billboard(name, position, color='#3d8be0', yaw=0)::
    s.object(name, position=position, children=[
      p.box('LegL', [0.2, 3, 0.2], c.lampPole, position=[-1.4, 1.5, 0], radius=0.05),
      p.box('LegR', [0.2, 3, 0.2], c.lampPole, position=[1.4, 1.5, 0], radius=0.05),
      p.box('Face', [4, 2, 0.2], color, position=[0, 3.4, 0], radius=0.14),
      p.box('Band', [3.4, 0.4, 0.24], '#ffffff', position=[0, 3.6, 0], radius=0.08),
      p.box('Dot', [0.7, 0.7, 0.26], '#f2c14e', position=[-1.1, 2.9, 0], radius=0.3),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // Trees, rocks, bushes and flowers scattered over a patch: `items` are
  // [kind, x, z, size] in the patch's frame; kinds are tree, pine, bush,
  // rock and flowers.
  grove(name, position, items, theme)::
    s.object(name, position=position, children=[
      local it = items[i];
      local at = [it[1], 0, it[2]];
      local n = it[0] + i;
      if it[0] == 'tree' then p.tree(n, at, it[3])
      else if it[0] == 'pine' then $.pine(n, at, it[3])
      else if it[0] == 'bush' then $.bush(n, at, it[3])
      else if it[0] == 'rock' then p.rock(n, [it[1], it[3] * 0.3, it[2]], it[3])
      else $.flowers(n, at, theme.flowers)
      for i in std.range(0, std.length(items) - 1)
    ]),

  // A round pond with a sandy rim, lily pads and a duck.
  pond(name, position, radius=3.5)::
    s.object(name, position=position, children=[
      p.mesh('Rim', 'Cylinder', { radius: radius + 0.5, height: 0.08, segments: 28, bevel: 0.03, color: '#d9c48a' }, [0, 0.04, 0], castShadows=false),
      p.mesh('Water', 'Cylinder', { radius: radius, height: 0.1, segments: 28, bevel: 0.03, color: '#3f9fdc' }, [0, 0.06, 0], castShadows=false),
      p.mesh('PadA', 'Cylinder', { radius: 0.45, height: 0.04, segments: 12, color: '#3f9a4a' }, [radius * 0.4, 0.12, radius * 0.3], castShadows=false),
      p.mesh('PadB', 'Cylinder', { radius: 0.35, height: 0.04, segments: 12, color: '#3f9a4a' }, [-radius * 0.5, 0.12, -radius * 0.2], castShadows=false),
      p.sphere('PadFlower', 0.12, '#ff6f91', position=[radius * 0.4, 0.2, radius * 0.3], segments=8),
      s.object('Duck', position=[-radius * 0.2, 0.1, radius * 0.35], children=[
        p.sphere('Body', 0.28, '#ffffff', position=[0, 0.18, 0], segments=12),
        p.sphere('Head', 0.16, '#ffffff', position=[0.22, 0.42, 0], segments=10),
        p.box('Beak', [0.14, 0.06, 0.1], '#f39c34', position=[0.38, 0.4, 0], radius=0.02),
      ]),
    ]),

  // Rows of flowers in a field, each row one colour, along X.
  flowerField(name, position, rows=5, length=6, colors=['#ff6f91', '#ffd166', '#b07cff', '#ffffff'])::
    s.object(name, position=position, children=[
      p.box('Soil', [length + 0.6, 0.06, rows * 0.8 + 0.4], '#8a5a3b', position=[0, 0.03, 0], radius=0.03, castShadows=false),
    ] + [
      p.box('Row' + i, [length, 0.35, 0.42], colors[i % std.length(colors)], position=[0, 0.22, -rows * 0.4 + 0.4 + i * 0.8], radius=0.17)
      for i in std.range(0, rows - 1)
    ]),

  // A tunnel mouth in a grassy hill over a road along X at z = 0; the hill
  // lies on the far side of x, toward +X when `facing` is -1.
  tunnel(name, x, facing=-1, theme)::
    local back = -facing;
    s.object(name, position=[x, 0, 0], children=[
      $.hill('Hill', [back * 8.5, 0, 0], 13, 5, theme.hillside),
      p.box('Dark', [0.6, 3.2, 5.4], '#2b2d33', position=[back * 0.35, 1.6, 0], radius=0.05, castShadows=false),
      p.box('PillarL', [1.2, 3.6, 1], '#b3a08a', position=[0, 1.8, -3.2], radius=0.15),
      p.box('PillarR', [1.2, 3.6, 1], '#b3a08a', position=[0, 1.8, 3.2], radius=0.15),
      p.box('Lintel', [1.3, 1, 7.4], '#b3a08a', position=[0, 3.9, 0], radius=0.2),
      p.box('Keystone', [1.4, 0.9, 1.2], '#b09f8c', position=[0, 3.95, 0], radius=0.15),
    ]),

  // The verges along the stations from x0 (west) to x1: lamps and low
  // bushes and flowers on the near side, houses and trees on the far side,
  // all clear of the lanes (|z| < 12).
  stretch(name, x0, x1, theme)::
    local n = std.floor((x1 - x0) / 8);
    local h = theme.houses;
    [
      p.lamp(name + 'LampNear' + i, [x0 + 4 + i * 16, 0, 13])
      for i in std.range(0, std.floor((n - 1) / 2))
    ] + [
      p.lamp(name + 'LampFar' + i, [x0 + 4 + i * 16, 0, -13.5]) + { rotation: { euler: [0, 180, 0] } }
      for i in std.range(0, std.floor((n - 1) / 2))
    ] + [
      $.house(name + 'House' + i, [x0 + 6 + i * 16, 0, -18 - (i % 2) * 2], wall=h[i % std.length(h)][0], roof=h[i % std.length(h)][1])
      for i in std.range(0, std.floor((n - 1) / 2))
    ] + [
      $.fence(name + 'Fence', [(x0 + x1) / 2, 0, 16], x1 - x0 - 2),
      $.grove(name + 'Near', [0, 0, 0], std.flattenArrays([
        [['bush', x0 + 2 + i * 8, 14.4, 0.6], ['flowers', x0 + 5 + i * 8, 14.6, 0], ['tree', x0 + 3 + i * 8, 19 + (i % 3) * 2.5, 2.8 + (i % 2) * 0.5]]
        for i in std.range(0, n - 1)
      ]), theme),
      $.grove(name + 'Far', [0, 0, 0], std.flattenArrays([
        [['pine', x0 + 14 + i * 16, -15.5, 4], ['tree', x0 + 10 + i * 16, -24, 3.4], ['bush', x0 + 1 + i * 16, -14.8, 0.6]]
        for i in std.range(0, std.floor((n - 1) / 2))
      ]), theme),
    ],

  // Desert pieces. A flat-topped mesa of stacked, banded layers.
  mesa(name, position, size=[14, 8, 10], colors=['#c8633c', '#e08a5f', '#b4532f'], yaw=0)::
    local w = size[0], h = size[1], d = size[2];
    s.object(name, position=position, children=[
      p.box('Layer' + i, [w * (1 - i * 0.12), h / 3, d * (1 - i * 0.1)], colors[i % std.length(colors)], position=[i * 0.3, h / 6 + i * h / 3, 0], radius=0.4)
      for i in std.range(0, 2)
    ] + [
      p.box('Cap', [w * 0.7, 0.4, d * 0.75], '#f0b35e', position=[0.6, h + 0.1, 0], radius=0.2),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A saguaro: a ribbed trunk and two raised arms.
  cactus(name, position, height=2.6, color='#4f9a4a')::
    s.object(name, position=position, children=[
      p.cylinder('Trunk', 0.28, height, color, position=[0, height / 2, 0], segments=10),
      p.sphere('Top', 0.28, color, position=[0, height, 0], segments=10),
      p.cylinder('ArmLBase', 0.18, 0.6, color, position=[-0.4, height * 0.45, 0], rotation=[0, 0, 90], segments=8),
      p.cylinder('ArmL', 0.18, height * 0.35, color, position=[-0.7, height * 0.45 + height * 0.17, 0], segments=8),
      p.sphere('ArmLTop', 0.18, color, position=[-0.7, height * 0.45 + height * 0.35, 0], segments=8),
      p.cylinder('ArmRBase', 0.16, 0.5, color, position=[0.35, height * 0.6, 0], rotation=[0, 0, 90], segments=8),
      p.cylinder('ArmR', 0.16, height * 0.25, color, position=[0.6, height * 0.6 + height * 0.12, 0], segments=8),
      p.sphere('ArmRTop', 0.16, color, position=[0.6, height * 0.6 + height * 0.25, 0], segments=8),
      p.sphere('Flower', 0.12, '#ff6f91', position=[0.05, height + 0.25, 0], segments=8),
    ]),

  // A low, round cactus with a flower, and a boulder of sandstone.
  barrel(name, position, size=0.5)::
    s.object(name, position=position, children=[
      p.mesh('Body', 'Sphere', { radius: size, segments: 12, color: '#5aa84f' }, [0, size * 0.8, 0]),
      p.sphere('Flower', size * 0.3, '#ffd166', position=[0, size * 1.75, 0], segments=8),
    ]),
  boulder(name, position, size=0.8, color='#c98a5a')::
    s.object(name, position=position, children=[
      p.mesh('Rock', 'IcoSphere', { radius: size, segments: 1, color: color }, [0, size * 0.55, 0]),
      p.mesh('Chip', 'IcoSphere', { radius: size * 0.5, segments: 1, color: '#e0a878' }, [size * 0.8, size * 0.3, size * 0.3]),
    ]),

  // A flat-roofed adobe house with beams poking out under the roof.
  adobe(name, position, wall='#e8c08f', trim='#2fb3a6', size=[4.5, 2.8, 3.6], yaw=0)::
    local w = size[0], h = size[1], d = size[2];
    s.object(name, position=position, children=[
      p.box('Walls', [w, h, d], wall, position=[0, h / 2, 0], radius=0.3),
      p.box('Roof', [w + 0.2, 0.3, d + 0.2], '#d9a46c', position=[0, h + 0.1, 0], radius=0.12),
      p.box('Door', [0.9, 1.7, 0.1], trim, position=[-w / 4, 0.85, d / 2 + 0.02], radius=0.12),
      p.box('Window', [0.8, 0.7, 0.1], '#bfe2f6', position=[w / 4, h * 0.55, d / 2 + 0.02], radius=0.1),
      p.box('Sill', [1, 0.12, 0.2], trim, position=[w / 4, h * 0.55 - 0.42, d / 2 + 0.05], radius=0.04),
    ] + [
      p.cylinder('Beam' + i, 0.09, 0.6, '#8a5a3b', position=[-w / 2 + 0.6 + i * (w - 1.2) / 3, h - 0.35, d / 2 + 0.2], rotation=[90, 0, 0], segments=8)
      for i in std.range(0, 3)
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A ball of dry twigs.
  tumbleweed(name, position, size=0.45)::
    p.mesh(name, 'IcoSphere', { radius: size, segments: 1, color: '#b08a52' }, [position[0], size, position[2]]),

  // The desert round a service area, laid out as `verges` is: sand, the
  // road in and out, mesas and dunes far off, adobe houses, a water tower,
  // cacti, boulders, signs and lamps on both verges.
  desertVerges(theme, west=-44)::
    local x0 = west + 19;
    local span = 20 - x0;
    local n = std.floor(span / 8);
    local h = theme.houses;
    [
      p.box('Ground', [400, 0.2, 400], theme.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
      p.box('Apron', [span + 10, 0.04, 34], theme.yard, position=[(x0 + 20) / 2, 0.005, 0], radius=0, castShadows=false),
      $.road('RoadIn', 18, 44),
      $.road('RoadOut', west - 16, x0),
      $.tunnel('TunnelIn', 29, -1, theme),
      $.tunnel('TunnelOut', west, 1, theme),
      $.tower('Tower', [14, 0, -24], theme.tower),
      $.billboard('Billboard', [24, 0, -12], theme.billboard),
      $.sign('SignIn', [21.5, 0, 4.4], color='#d9774f'),
      $.sign('SignOut', [west + 12, 0, 4.2], color='#2fb3a6'),
      $.adobe('HouseIn', [26, 0, 15], wall=h[0][0], trim=h[0][1], yaw=180),
      $.adobe('HouseInFar', [30, 0, -17], wall=h[1][0], trim=h[1][1]),
      $.mesa('MesaA', [-20, 0, -48], [26, 12, 14]),
      $.mesa('MesaB', [30, 0, -55], [20, 16, 12], yaw=12),
      $.mesa('MesaC', [west - 10, 0, -46], [24, 10, 14], yaw=-8),
      $.mesa('MesaD', [(x0 + 20) / 2 - 10, 0, -70], [40, 20, 18]),
      $.mesa('MesaE', [60, 0, -40], [18, 9, 12], yaw=20),
      $.mesa('MesaF', [west - 40, 0, -30], [22, 14, 14], yaw=-15),
      $.hill('DuneA', [40, 0, 30], 14, 2.5, theme.far),
      $.hill('DuneB', [west - 10, 0, 28], 16, 3, theme.far),
      $.hill('DuneC', [-10, 0, 42], 18, 3, theme.far),
    ] + [
      // Along the stations and the gate, both verges.
      p.lamp('LampNear' + i, [x0 + 6 + i * 16, 0, 13])
      for i in std.range(0, std.floor(span / 16))
    ] + [
      p.lamp('LampFar' + i, [x0 + 6 + i * 16, 0, -13.5]) + { rotation: { euler: [0, 180, 0] } }
      for i in std.range(0, std.floor(span / 16))
    ] + [
      $.adobe('House' + i, [x0 + 10 + i * 16, 0, -19 - (i % 2) * 3], wall=h[i % std.length(h)][0], trim=h[i % std.length(h)][1], size=[4 + (i % 3) * 0.6, 2.6 + (i % 2) * 0.5, 3.4])
      for i in std.range(0, std.floor(span / 16) - 1)
    ] + [
      $.cactus('CactusFar' + i, [x0 + 2 + i * 8, 0, -15 - (i % 3) * 3.5], 2.2 + (i % 4) * 0.5)
      for i in std.range(0, n)
    ] + [
      $.cactus('CactusNear' + i, [x0 + 5 + i * 8, 0, 19 + (i % 3) * 3], 2 + (i % 3) * 0.6)
      for i in std.range(0, n)
    ] + [
      $.barrel('Barrel' + i, [x0 + 1 + i * 8, 0, 14.6 + (i % 2) * 0.4], 0.35 + (i % 3) * 0.08)
      for i in std.range(0, n)
    ] + [
      $.boulder('RockNear' + i, [x0 + 3.5 + i * 11, 0, 15.5 + (i % 2) * 6], 0.5 + (i % 3) * 0.25)
      for i in std.range(0, std.floor(span / 11))
    ] + [
      $.boulder('RockFar' + i, [x0 + 7 + i * 13, 0, -27 - (i % 3) * 4], 1 + (i % 3) * 0.5)
      for i in std.range(0, std.floor(span / 13))
    ] + [
      $.tumbleweed('Weed' + i, [x0 + 9 + i * 19, 0, 17 + (i % 2) * 5])
      for i in std.range(0, std.floor(span / 19))
    ] + [
      $.fence('Fence', [(x0 + 20) / 2, 0, 16.8], span - 4, color='#c9a063'),
      // By the gate, in the first view of the world.
      $.cactus('GateCactusA', [4.2, 0, 10.2], 2.6),
      $.cactus('GateCactusB', [15.5, 0, 11.5], 2.1),
      $.barrel('GateBarrelA', [6.2, 0, 9.6], 0.42),
      $.barrel('GateBarrelB', [9.4, 0, 10.8], 0.34),
      $.boulder('GateRock', [10.9, 0, 9.8], 0.7),
      $.tumbleweed('GateWeed', [0.8, 0, 9.8], 0.38),
      // Far off, both ways: more cacti and rocks on the open sand.
    ] + [
      $.boulder('RockBack' + i, [west - 16 + i * 9, 0, -36 - (i * 7 % 5) * 2], 0.8 + (i % 3) * 0.4)
      for i in std.range(0, std.floor((span + 90) / 9))
    ] + [
      $.cactus('CactusBack' + i, [west - 30 + i * 7.3, 0, -40 - (i * 3 % 4) * 3], 3 + (i % 3) * 0.8)
      for i in std.range(0, std.floor((span + 80) / 7.3))
    ] + [
      $.cactus('CactusFront' + i, [west - 20 + i * 9.1, 0, 30 + (i * 5 % 4) * 3], 2.6 + (i % 3) * 0.6)
      for i in std.range(0, std.floor((span + 70) / 9.1))
    ],

  // The colours and buildings of a world's countryside.
  themes:: {
    meadow: {
      grass: '#519c37',
      grassDark: '#58a83a',
      far: '#4f9a36',
      hillside: '#3f8a30',
      yard: '#a29b8b',
      flowers: ['#ff6f91', '#ffd166', '#ffffff', '#b07cff'],
      houses: [['#fdf3e1', '#e5645b'], ['#fde9d0', '#4d8fd6'], ['#fff6d8', '#f39c34'], ['#e8f4ff', '#d9534f']],
      billboard: '#3d8be0',
      tower: '#4d8fd6',
    },
    desert: {
      grass: '#b07a42',
      grassDark: '#9c6a3a',
      far: '#b8834a',
      hillside: '#c8633c',
      yard: '#c09058',
      flowers: ['#ff6f91', '#ffd166', '#ffffff'],
      houses: [['#e8c08f', '#2fb3a6'], ['#f1d2a6', '#d9774f'], ['#e2b07f', '#4a6fb0'], ['#f5e0bd', '#b4532f']],
      billboard: '#d9774f',
      tower: '#e08a5f',
    },
  },

  // The countryside round a service area laid along the road at z = 0
  // between x = `west` + 19 and x = 20 (the road leaves through a tunnel at
  // x = `west`): a lawn, the road in and out with kerbs and
  // markings, houses, a barn, a windmill and a water tower behind, groves
  // and lamps along both verges, and hills far off so that no view ends in
  // an empty horizon.
  verges(theme, west=-44)::
    local h = theme.houses;
    // Everything past x = -20 moves west with the road's end; the stretch
    // it leaves along the stations is filled below.
    local dx = west + 44;
    local W(x) = x + dx;
    [
      p.box('Ground', [400, 0.2, 400], theme.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
      $.road('RoadIn', 18, 44),
      $.road('RoadOut', W(-60), W(-22)),
      $.tunnel('TunnelIn', 29, -1, theme),
      $.tunnel('TunnelOut', W(-44), 1, theme),
      // Far side, behind the lanes.
      $.house('HouseA', [24, 0, -15], wall=h[0][0], roof=h[0][1], yaw=0),
      $.house('HouseB', [33, 0, -17], wall=h[1][0], roof=h[1][1], size=[5, 3, 3.6]),
      $.house('HouseC', [W(-34), 0, -16], wall=h[2][0], roof=h[2][1]),
      $.house('HouseD', [W(-44), 0, -18], wall=h[3][0], roof=h[3][1], size=[5, 3.2, 3.8]),
      $.barn('Barn', [2, 0, -22]),
      $.windmill('Windmill', [-14, 0, -28]),
      $.tower('Tower', [14, 0, -24], theme.tower),
      $.billboard('BillboardA', [W(-30), 0, -8.5], theme.billboard),
      $.fence('FenceFarA', [6, 0, -16.5], 16),
      $.fence('FenceFarB', [-18, 0, -17], 10),
      $.hay('HayA', [-3, 0, -17.5], 20),
      $.hay('HayB', [-5.2, 0, -18.6], 70),
      $.grove('GroveFarA', [0, 0, 0], [
        ['pine', 22, -9, 4.2],
        ['pine', 25, -12, 3.4],
        ['tree', 40, -11, 3],
        ['tree', 18, -19, 3.2],
        ['pine', W(-28), -13, 4],
        ['tree', W(-26), -20, 3.4],
        ['pine', W(-38), -11, 3.6],
        ['tree', -8, -24, 3.8],
        ['pine', 9, -30, 5],
        ['pine', W(-24), -32, 5.5],
        ['tree', 30, -28, 4],
        ['bush', 19, -14, 0.7],
        ['bush', W(-22), -15, 0.6],
        ['rock', 12, -15, 0.5],
        ['rock', -11, -16, 0.4],
        ['flowers', 8, -14.5, 0],
        ['flowers', -15, -14.6, 0],
      ], theme),
      // Near side, toward the camera: low things, so the lanes stay in view.
      $.grove('GroveNear', [0, 0, 0], [
        ['tree', 22, 9, 2.8],
        ['bush', 21, 5.5, 0.6],
        ['flowers', 22, 6.5, 0],
        ['rock', 27, 5, 0.45],
        ['tree', W(-28), 8, 3],
        ['bush', W(-26), 5.5, 0.55],
        ['rock', W(-31), 5.2, 0.4],
        ['flowers', W(-24), 6.2, 0],
        ['bush', 6, 14, 0.7],
        ['flowers', 3, 14.5, 0],
        ['rock', -6, 14.2, 0.5],
        ['bush', -10, 14.6, 0.6],
        ['flowers', -14, 14.4, 0],
        ['tree', 14, 17, 3],
        ['tree', -20, 18, 3.2],
        ['rock', 0, 19, 0.6],
        ['bush', 9, 21, 0.8],
        ['tree', -4, 24, 3.4],
        ['pine', 24, 22, 4],
        ['pine', W(-30), 22, 4.4],
      ], theme),
      // By the gate, in the first view of the world: the lawn under the
      // player is otherwise bare. Clear of the worlds pad at (13, 7.5).
      $.grove('GateGarden', [0, 0, 0], [
        ['flowers', 5.8, 9.8, 0],
        ['bush', 9.2, 10.6, 0.6],
        ['rock', 11.6, 12.8, 0.5],
        ['flowers', 0.6, 10.4, 0],
        ['bush', 2.6, 12.2, 0.55],
        ['tree', 16.2, 11.6, 2.6],
      ], theme),
      $.fence('FenceNear', [-4, 0, 16], 30),
      $.pond('Pond', [-13, 0, 21], 3.6),
      $.flowerField('FieldA', [9, 0, 20.5], 5, 7, theme.flowers),
      $.grove('Orchard', [0, 0, 0], [
        ['tree', -2, 19.5, 2.6],
        ['tree', 1.5, 22, 2.9],
        ['tree', 17, 21, 2.7],
        ['tree', W(-22), 25, 3],
        ['bush', -8, 18, 0.6],
        ['bush', 4, 18, 0.5],
        ['flowers', -5, 22.5, 0],
        ['rock', -17, 18.5, 0.5],
        ['bush', 14, 26, 0.7],
        ['tree', 8, 28, 3.2],
        ['tree', -10, 29, 3.4],
      ], theme),
      $.house('HouseNear', [26, 0, 17], wall=h[2][0], roof=h[2][1], yaw=180),
      $.house('HouseNearB', [W(-33), 0, 16], wall=h[1][0], roof=h[1][1], yaw=180),
      p.lamp('LampA', [17.5, 0, 13]),
      p.lamp('LampB', [-4, 0, 13]),
      p.lamp('LampC', [W(-22.5), 0, 13]),
      p.lamp('LampD', [17.5, 0, -13]) + { rotation: { euler: [0, 180, 0] } },
      p.lamp('LampE', [W(-22.5), 0, -13]) + { rotation: { euler: [0, 180, 0] } },
      $.sign('SignIn', [21.5, 0, 4.4], yaw=0),
      $.sign('SignOut', [W(-32), 0, 4.2], color='#6cc760', yaw=0),
      // A wood across the back, so that tall screens look onto trees.
      $.grove('Wood', [0, 0, 0], [
        [(if i % 3 == 0 then 'tree' else 'pine'), W(-56) + i * 4.7, -36 - (i * 7 % 5) * 1.6, 3.6 + (i * 5 % 4) * 0.6]
        for i in std.range(0, 24 + std.floor(-dx / 4.7))
      ] + [
        [(if i % 2 == 0 then 'pine' else 'tree'), W(-54) + i * 6.1, -46 - (i * 3 % 4) * 1.5, 4.4 + (i * 7 % 3) * 0.7]
        for i in std.range(0, 18 + std.floor(-dx / 6.1))
      ], theme),
      $.house('FarmHouse', [W(-26), 0, -27], wall=h[3][0], roof=h[3][1], size=[5.5, 3.2, 4]),
      $.barn('BarnFar', [37, 0, -29], yaw=-20, color='#c94a44'),
      $.hay('HayC', [24, 0, -27], 40),
      $.hay('HayD', [-20, 0, -24], 110),
      $.hill('HillA', [W(-40), 0, -70], 24, 7, theme.far),
      $.hill('HillB', [20, 0, -75], 30, 9, theme.far),
      $.hill('HillC', [70, 0, -50], 22, 6, theme.far),
      $.hill('HillD', [W(-90), 0, -40], 26, 7, theme.far),
    ] + (if dx < 0 then $.stretch('Stretch', W(-20), -20, theme) else []),
}
