// Night city's street: wet dark asphalt with bright markings, blocks of
// lit windows behind the lanes and far off, shop fronts, neon signs,
// billboards and street lamps along both verges, and the road coming out
// from under one block and leaving under another. Every piece stands on
// the ground at its position; the road runs along world X.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'scenery.libsonnet';

local glow(name, size, color, position, radius=0.04, rotation=null) =
  p.box(name, size, color, position=position, radius=radius, rotation=rotation, castShadows=false, material='Glow');

{
  // Lit windows on a face `width` wide and `height` tall, in the face's
  // frame (facing +Z, its foot at the origin): a band of light a floor,
  // some floors dim, and pillars in `wall` between the windows.
  litFace(name, width, height, wall, lights, seed=0, from=1.2, floor=2.3)::
    local floors = std.max(1, std.floor((height - from - 0.6) / floor));
    local cols = std.max(1, std.floor(width / 1.7));
    s.object(name, children=[
      glow('Floor' + i,
           [width - 0.7, 1, 0.1],
           lights[(i * 7 + seed * 3) % std.length(lights)],
           [0, from + 0.6 + i * floor, 0.02],
           radius=0.02)
      for i in std.range(0, floors - 1)
    ] + [
      p.box('Pillar' + k, [0.32, floors * floor, 0.16], wall, position=[-width / 2 + 0.35 + k * (width - 0.7) / cols, from + floors * floor / 2 - 0.1, 0.06], radius=0.02, castShadows=false)
      for k in std.range(0, cols)
    ]),

  // A tall block, its front facing +Z (turned by `yaw`), with lit windows
  // on the front and the two sides, a parapet, and now and then a sign of
  // neon on its roof or a blade sign down its front.
  block(name, position, size, wall, theme, seed=0, yaw=0)::
    local w = size[0], h = size[1], d = size[2];
    local neon = theme.neon[seed % std.length(theme.neon)];
    s.object(name, position=position, children=[
      p.box('Walls', [w, h, d], wall, position=[0, h / 2, 0], radius=0.1),
      p.box('Parapet', [w + 0.2, 0.5, d + 0.2], theme.parapet, position=[0, h + 0.2, 0], radius=0.08),
      $.litFace('Front', w, h, wall, theme.windows, seed) + { position: [0, 0, d / 2] },
      $.litFace('Left', d, h, wall, theme.windows, seed + 1) + { position: [-w / 2, 0, 0], rotation: { euler: [0, -90, 0] } },
      $.litFace('Right', d, h, wall, theme.windows, seed + 2) + { position: [w / 2, 0, 0], rotation: { euler: [0, 90, 0] } },
    ] + (if seed % 3 == 0 then [
           s.object('RoofSign', position=[0, h + 0.45, d / 2 - 0.6], children=[
             p.box('Back', [w * 0.7, 1.4, 0.2], theme.signBack, position=[0, 0.9, 0], radius=0.1),
             glow('Word', [w * 0.55, 0.5, 0.1], neon, [0, 1.05, 0.12]),
             glow('Line', [w * 0.4, 0.14, 0.1], theme.neon[(seed + 1) % std.length(theme.neon)], [0, 0.5, 0.12]),
           ]),
         ] else if seed % 3 == 1 then [
           s.object('Blade', position=[w / 2 - 0.8, h * 0.55, d / 2 + 0.5], children=[
             p.box('Back', [0.3, h * 0.45, 1], theme.signBack, radius=0.08),
             glow('FaceL', [0.1, h * 0.4, 0.7], neon, [-0.18, 0, 0]),
             glow('FaceR', [0.1, h * 0.4, 0.7], neon, [0.18, 0, 0]),
           ]),
         ] else [])) + { rotation: { euler: [0, yaw, 0] } },

  // A low shop front facing +Z: a lit window, a door, a striped awning and
  // a neon sign over it.
  shop(name, position, width, wall, neon, theme, yaw=0)::
    s.object(name, position=position, children=[
      p.box('Walls', [width, 3.2, 3], wall, position=[0, 1.6, 0], radius=0.1),
      p.box('Roof', [width + 0.2, 0.25, 3.2], theme.parapet, position=[0, 3.3, 0], radius=0.06),
      glow('Window', [width * 0.55, 1.4, 0.1], theme.windows[0], [-width * 0.15, 1.2, 1.52]),
      glow('Door', [0.9, 1.9, 0.1], theme.windows[1], [width / 2 - 0.9, 0.95, 1.52]),
    ] + [
      p.box('Awning' + i, [width / 6, 0.1, 1], [neon, '#f4f1ff'][i % 2], position=[-width / 2 + width / 12 + i * width / 6, 2.35, 1.9], rotation=[20, 0, 0], radius=0.03)
      for i in std.range(0, 5)
    ] + [
      p.box('SignBack', [width * 0.7, 0.7, 0.2], theme.signBack, position=[0, 2.85, 1.55], radius=0.08),
      glow('Sign', [width * 0.6, 0.3, 0.1], neon, [0, 2.85, 1.68]),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A street lamp: a tall pole, an arm over the road and a glowing head,
  // with a pool of light on the ground below it.
  lamp(name, position, theme, yaw=0)::
    s.object(name, position=position, children=[
      p.cylinder('Pole', 0.08, 4.4, theme.pole, position=[0, 2.2, 0], segments=10),
      p.box('Arm', [1.2, 0.1, 0.1], theme.pole, position=[0.55, 4.35, 0], radius=0.03),
      p.box('Head', [0.6, 0.14, 0.3], theme.pole, position=[1.1, 4.3, 0], radius=0.04),
      glow('Light', [0.5, 0.08, 0.22], theme.lamp, [1.1, 4.2, 0], radius=0.03),
      p.mesh('Pool', 'Cylinder', { radius: 1.8, height: 0.02, segments: 24, color: theme.pool }, [1.1, 0.015, 0], castShadows=false, material='Glow'),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A billboard high on one pole, its face lit: a big band and a picture of
  // a car in neon.
  billboard(name, position, face, neon, theme, yaw=0)::
    s.object(name, position=position, children=[
      p.cylinder('Pole', 0.22, 5.5, theme.pole, position=[0, 2.75, 0], segments=12),
      p.box('Frame', [6.4, 3.2, 0.3], theme.signBack, position=[0, 6.6, 0], radius=0.12),
      glow('Face', [6, 2.8, 0.1], face, [0, 6.6, 0.17]),
      glow('Band', [5.2, 0.5, 0.1], neon[0], [0, 7.4, 0.2]),
      glow('CarBody', [2.8, 0.6, 0.1], neon[1], [-0.8, 6.1, 0.2], radius=0.2),
      glow('CarCabin', [1.4, 0.5, 0.1], neon[1], [-0.7, 6.6, 0.2], radius=0.2),
      p.mesh('WheelA', 'Cylinder', { radius: 0.3, height: 0.1, segments: 14, color: theme.signBack }, [-1.7, 5.8, 0.22], rotation=[90, 0, 0], castShadows=false),
      p.mesh('WheelB', 'Cylinder', { radius: 0.3, height: 0.1, segments: 14, color: theme.signBack }, [0.1, 5.8, 0.22], rotation=[90, 0, 0], castShadows=false),
      glow('Price', [1.4, 1, 0.1], neon[0], [1.9, 6.2, 0.2], radius=0.3),
      p.box('Walk', [6.4, 0.12, 0.8], theme.pole, position=[0, 4.95, 0.3], radius=0.03),
    ] + [
      glow('Lamp' + i, [0.3, 0.12, 0.2], theme.lamp, [-2.4 + i * 1.6, 5.1, 0.6])
      for i in std.range(0, 3)
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A neon sign on a post by the road: a frame of tubes round a lit bar.
  neonSign(name, position, color, inner, theme, yaw=0)::
    s.object(name, position=position, children=[
      p.cylinder('Post', 0.08, 2.4, theme.pole, position=[0, 1.2, 0], segments=8),
      p.box('Board', [2, 1.1, 0.16], theme.signBack, position=[0, 2.7, 0], radius=0.1),
      glow('Top', [2, 0.08, 0.08], color, [0, 3.25, 0.1]),
      glow('Bottom', [2, 0.08, 0.08], color, [0, 2.15, 0.1]),
      glow('Left', [0.08, 1.1, 0.08], color, [-1, 2.7, 0.1]),
      glow('Right', [0.08, 1.1, 0.08], color, [1, 2.7, 0.1]),
      glow('Bar', [1.3, 0.3, 0.08], inner, [0, 2.7, 0.1]),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // Things on the pavement: a fire hydrant, a bench, a bin, a planter of
  // glowing bulbs, and a puddle that throws back the neon.
  hydrant(name, position)::
    s.object(name, position=position, children=[
      p.cylinder('Body', 0.18, 0.6, '#e2453c', position=[0, 0.3, 0], segments=12),
      p.sphere('Cap', 0.18, '#e2453c', position=[0, 0.62, 0], segments=10),
      p.cylinder('Nozzle', 0.07, 0.5, '#f2c14e', position=[0, 0.4, 0], rotation=[0, 0, 90], segments=8),
    ]),
  bench(name, position, theme, yaw=0)::
    s.object(name, position=position, children=[
      p.box('Seat', [1.6, 0.1, 0.5], theme.bench, position=[0, 0.45, 0], radius=0.03),
      p.box('Back', [1.6, 0.4, 0.08], theme.bench, position=[0, 0.75, -0.22], radius=0.03),
      p.box('LegL', [0.08, 0.45, 0.45], theme.pole, position=[-0.7, 0.22, 0], radius=0.02),
      p.box('LegR', [0.08, 0.45, 0.45], theme.pole, position=[0.7, 0.22, 0], radius=0.02),
    ]) + { rotation: { euler: [0, yaw, 0] } },
  bin(name, position, theme)::
    s.object(name, position=position, children=[
      p.cylinder('Can', 0.28, 0.8, theme.pole, position=[0, 0.4, 0], segments=12),
      p.cylinder('Rim', 0.3, 0.08, '#8a8fb0', position=[0, 0.82, 0], segments=12),
    ]),
  planter(name, position, theme)::
    s.object(name, position=position, children=[
      p.box('Box', [1.2, 0.5, 0.6], theme.parapet, position=[0, 0.25, 0], radius=0.08),
      p.sphere('Bush', 0.38, '#2f7a5a', position=[0, 0.7, 0], segments=10),
    ] + [
      p.sphere('Bulb' + i, 0.07, theme.neon[i % std.length(theme.neon)], position=[-0.3 + i * 0.3, 0.95, 0.2], segments=6, material='Glow')
      for i in std.range(0, 2)
    ]),
  puddle(name, position, size, theme)::
    s.object(name, position=position, children=[
      p.mesh('Water', 'Cylinder', { radius: 1, height: 0.02, segments: 20, color: theme.puddle }, [0, 0.012, 0], castShadows=false, material='Glow')
      + { scale: [size[0], 1, size[1]] },
      p.mesh('Glint', 'Cylinder', { radius: 0.4, height: 0.02, segments: 14, color: theme.glint }, [0.3 * size[0], 0.016, 0.1], castShadows=false, material='Glow')
      + { scale: [size[0], 1, size[1] * 0.5] },
    ]),

  // A drinks machine, its front lit.
  vending(name, position, color, theme, yaw=0)::
    s.object(name, position=position, children=[
      p.box('Body', [1, 1.9, 0.8], color, position=[0, 0.95, 0], radius=0.08),
      glow('Front', [0.62, 1.2, 0.06], theme.windows[2], [-0.12, 1.1, 0.41], radius=0.03),
      glow('Buttons', [0.14, 0.7, 0.06], theme.neon[2], [0.33, 1.2, 0.41], radius=0.03),
      p.box('Slot', [0.6, 0.2, 0.06], theme.signBack, position=[-0.12, 0.3, 0.41], radius=0.02),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // Parking bays painted on the tarmac along X from x0, `count` of them,
  // `depth` deep from the line at z.
  bays(name, x0, z, count, theme, width=2.6, depth=3)::
    s.object(name, position=[x0, 0, z], children=[
      p.box('Line' + i, [0.14, 0.025, depth], theme.marking, position=[i * width, 0.03, depth / 2], radius=0, castShadows=false)
      for i in std.range(0, count)
    ] + [
      p.box('Back', [count * width, 0.025, 0.14], theme.marking, position=[count * width / 2, 0.03, depth], radius=0, castShadows=false),
    ]),

  // A pavement along X from x0 to x1 with its kerb on the road side
  // (`side` 1 for the near verge, -1 for the far one), at depth z.
  pavement(name, x0, x1, z, depth, side, theme)::
    s.object(name, position=[(x0 + x1) / 2, 0, z], children=[
      p.box('Slabs', [x1 - x0, 0.1, depth], theme.pavement, position=[0, 0.05, 0], radius=0.02, castShadows=false),
      p.box('Kerb', [x1 - x0, 0.16, 0.3], theme.kerb, position=[0, 0.08, -side * depth / 2], radius=0.04),
    ] + [
      p.box('Joint' + i, [0.06, 0.11, depth - 0.3], theme.joint, position=[-(x1 - x0) / 2 + 2 + i * 4, 0.055, 0], radius=0, castShadows=false)
      for i in std.range(0, std.floor((x1 - x0) / 4) - 1)
    ]),

  // A zebra crossing over the road at x, bright on the dark tarmac.
  crossing(name, x, theme)::
    s.object(name, position=[x, 0, 0], children=[
      p.box('Stripe' + i, [1.6, 0.025, 0.45], theme.marking, position=[0, 0.03, -2.1 + i * 0.84], radius=0, castShadows=false)
      for i in std.range(0, 5)
    ]),

  // A block over the road at x, which comes out from under it: two wings
  // either side, a span above, a dark passage between them lit by tubes
  // round its mouth. The block lies toward +X when `facing` is -1.
  underpass(name, x, facing, theme)::
    local back = -facing;
    local wall = theme.walls[0];
    s.object(name, position=[x, 0, 0], children=[
      $.block('WingNear', [back * 6, 0, 7.5], [12, 12, 8], wall, theme, seed=2),
      $.block('WingFar', [back * 6, 0, -7.5], [12, 16, 8], theme.walls[1], theme, seed=5),
      p.box('Span', [12, 9, 7.4], theme.walls[2], position=[back * 6, 9.5, 0], radius=0.1),
      $.litFace('SpanFace', 7, 9, theme.walls[2], theme.windows, 3, from=0.4) + { position: [0, 5, 0], rotation: { euler: [0, (if facing == -1 then -90 else 90), 0] } },
      p.box('Passage', [0.6, 5, 7], '#07060f', position=[back * 2, 2.5, 0], radius=0.02, castShadows=false),
      glow('MouthTop', [0.12, 0.14, 7], theme.neon[1], [facing * 0.05, 5, 0]),
      glow('MouthL', [0.12, 5, 0.14], theme.neon[1], [facing * 0.05, 2.5, 3.6]),
      glow('MouthR', [0.12, 5, 0.14], theme.neon[1], [facing * 0.05, 2.5, -3.6]),
    ]),

  // The city round a service area laid along the road at z = 0 between
  // x = `west` + 19 and x = 20, as scenery.libsonnet's `verges`: dark wet
  // ground, the road in from under a block and out under another, lit
  // blocks behind the lanes with taller ones far off, shops, lamps,
  // benches and puddles along the near verge, billboards and signs.
  verges(theme, west=-44)::
    local x0 = west + 19;
    local span = 20 - x0;
    local walls = theme.walls;
    local neon = theme.neon;
    [
      p.box('Ground', [400, 0.2, 400], theme.ground, position=[0, -0.1, 0], radius=0, castShadows=false),
      p.box('Apron', [span + 10, 0.04, 34], theme.yard, position=[(x0 + 20) / 2, 0.005, 0], radius=0, castShadows=false),
      sc.road('RoadIn', 18, 44, tarmac=theme.road, kerb=theme.kerb, marking=theme.marking),
      sc.road('RoadOut', west - 16, x0, tarmac=theme.road, kerb=theme.kerb, marking=theme.marking),
      $.crossing('CrossingIn', 20.5, theme),
      $.crossing('CrossingOut', x0 - 2, theme),
      $.underpass('UnderpassIn', 29, -1, theme),
      $.underpass('UnderpassOut', west, 1, theme),
      $.pavement('PavementFar', west - 20, 60, -16, 5, -1, theme),
      $.pavement('PavementNear', west - 20, 60, 14.5, 3.6, 1, theme),
      $.billboard('BillboardIn', [22, 0, -12], theme.billboards[0], [neon[0], neon[1]], theme),
      $.billboard('BillboardOut', [west + 14, 0, -12], theme.billboards[1], [neon[2], neon[0]], theme),
      $.neonSign('SignIn', [21.5, 0, 4.6], neon[0], neon[2], theme),
      $.neonSign('SignOut', [west + 12, 0, 4.4], neon[1], neon[0], theme),
    ] + [
      // Behind the lanes: a row of blocks, their fronts toward the road.
      $.block('Block' + i,
              [x0 - 12 + i * 9.5, 0, -22.5 - (i % 2) * 1.5],
              [7.5 + (i % 3) * 0.8, 10 + (i * 7 % 5) * 2.6, 8],
              walls[i % std.length(walls)],
              theme,
              seed=i)
      for i in std.range(0, std.floor((span + 44) / 9.5))
    ] + [
      // Taller ones behind them, and the far skyline in the haze.
      $.block('Tower' + i,
              [x0 - 20 + i * 12.5, 0, -38 - (i % 3) * 3],
              [9 + (i % 2) * 2, 22 + (i * 5 % 7) * 3.5, 10],
              walls[(i + 2) % std.length(walls)],
              theme,
              seed=i + 4)
      for i in std.range(0, std.floor((span + 60) / 12.5))
    ] + [
      $.block('Skyline' + i,
              [x0 - 60 + i * 16, 0, -62 - (i * 3 % 4) * 4],
              [12, 34 + (i * 7 % 6) * 5, 12],
              walls[(i + 1) % std.length(walls)],
              theme,
              seed=i + 1)
      for i in std.range(0, std.floor((span + 140) / 16))
    ] + [
      // Beyond both ends of the road, blocks face the road where it goes.
      $.block('EastBlock' + i, [47 + (i % 2) * 4, 0, -20 + i * 13], [9, 16 + (i % 3) * 6, 9], walls[i % std.length(walls)], theme, seed=i + 2, yaw=-90)
      for i in std.range(0, 3)
    ] + [
      $.block('WestBlock' + i, [west - 18 - (i % 2) * 4, 0, -20 + i * 13], [9, 18 + (i % 3) * 5, 9], walls[(i + 1) % std.length(walls)], theme, seed=i + 3, yaw=90)
      for i in std.range(0, 3)
    ] + [
      // Along both verges: lamps over the pavements.
      $.lamp('LampNear' + i, [x0 + 6 + i * 16, 0, 13.3], theme, yaw=180)
      for i in std.range(0, std.floor(span / 16))
    ] + [
      $.lamp('LampFar' + i, [x0 + 14 + i * 16, 0, -14.2], theme)
      for i in std.range(0, std.floor(span / 16))
    ] + [
      // The near verge stays low so that the lanes show over it: shops,
      // benches, bins and planters.
      $.shop('Shop' + i, [x0 + 2 + i * 13, 0, 19.5], 6 + (i % 2), walls[(i + 3) % std.length(walls)], neon[i % std.length(neon)], theme, yaw=180)
      for i in std.range(0, std.floor(span / 13))
    ] + [
      $.bench('Bench' + i, [x0 + 10 + i * 16, 0, 15.2], theme, yaw=180)
      for i in std.range(0, std.floor(span / 16))
    ] + [
      $.planter('Planter' + i, [x0 + 13 + i * 16, 0, 15.4], theme)
      for i in std.range(0, std.floor(span / 16))
    ] + [
      $.hydrant('Hydrant' + i, [x0 + 4 + i * 24, 0, 13.4])
      for i in std.range(0, std.floor(span / 24))
    ] + [
      $.bin('Bin' + i, [x0 + 8.5 + i * 24, 0, 13.5], theme)
      for i in std.range(0, std.floor(span / 24))
    ] + [
      // Puddles on the tarmac of the yard, clear of the lanes.
      $.puddle('Puddle' + i, [x0 + 3 + i * 11, 0, (if i % 2 == 0 then 11.2 else -12.4)], [1.3 + (i % 3) * 0.3, 0.6], theme)
      for i in std.range(0, std.floor(span / 11))
    ] + [
      // By the gate, in the first view of the world: bays with a taxi
      // parked, a drinks machine, a planter, a bench and a puddle by the
      // pavement, all between x = 3 and 11, the width of that view.
      $.bays('GateBays', 3.3, 8.8, 3, theme),
      p.car('Taxi', [4.6, 0, 10.3], body='#ffc93c', children=[
        p.box('RoofSign', [0.5, 0.22, 0.7], '#14122a', position=[0.15, 1.58, 0], radius=0.05),
        glow('RoofLight', [0.54, 0.14, 0.5], '#fff1c4', [0.15, 1.6, 0]),
      ]) + { rotation: { euler: [0, 90, 0] } },
      $.vending('GateVending', [7.6, 0, 12.25], '#a52b70', theme),
      $.planter('GatePlanterA', [6.2, 0, 12.2], theme),
      $.bench('GateBench', [10, 0, 12.2], theme, yaw=180),
      $.hydrant('GateHydrant', [12, 0, 12.1]),
      $.puddle('GatePuddle', [8.9, 0, 9.9], [1.4, 0.6], theme),
      $.neonSign('GateSign', [15.5, 0, -9.5], neon[2], neon[1], theme),
    ],

  // The city's colours.
  theme:: {
    ground: '#1a1c2e',
    yard: '#272a40',
    road: '#2f3248',
    kerb: '#c8c4e8',
    marking: '#fff4c2',
    pavement: '#3a3c5a',
    joint: '#2c2e48',
    walls: ['#2b2756', '#35306a', '#232a52', '#3d2f62', '#2a3660'],
    parapet: '#4a4478',
    signBack: '#14122a',
    windows: ['#ffd98a', '#ffe9b8', '#9fe8ff', '#4a4070', '#ffc27a', '#2f2a52', '#ffb0dc'],
    neon: ['#ff3fa4', '#3ff0ff', '#ffb53f', '#8a5cff'],
    billboards: ['#3a2a8a', '#8a2a6a'],
    pole: '#4a4d6e',
    lamp: '#fff1c4',
    pool: '#3d3656',
    bench: '#8a5cff',
    puddle: '#3a3a6e',
    glint: '#b05aa8',
  },
}
