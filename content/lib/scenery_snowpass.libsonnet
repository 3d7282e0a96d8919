// Snow pass's countryside: a mountain pass in deep snow. Snow-capped pines,
// wooden chalets under steep white roofs, snowmen, a ski lift and a
// signpost on the verges, ploughed banks along the road, and peaks far
// off on every side. Every piece stands on the ground (height 0) at its
// position, as in scenery.libsonnet, whose road, tunnels and lamps it uses.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'scenery.libsonnet';

local c = p.palette;
local snow = '#f6f9fc';
local ice = '#bfe3f5';
local pi = 3.14159265;

{
  // A pine of three tiers, each with snow lying on its top.
  snowPine(name, position, height=3.6)::
    local h = height;
    s.object(name, position=position, children=[
      p.cylinder('Trunk', 0.14, h * 0.25, c.trunk, position=[0, h * 0.12, 0], segments=8),
      p.cone('Low', h * 0.3, h * 0.38, '#2f6b4f', position=[0, h * 0.4, 0]),
      p.cone('LowSnow', h * 0.17, h * 0.17, snow, position=[0, h * 0.52, 0]),
      p.cone('Mid', h * 0.23, h * 0.32, '#347558', position=[0, h * 0.62, 0]),
      p.cone('MidSnow', h * 0.13, h * 0.15, snow, position=[0, h * 0.72, 0]),
      p.cone('High', h * 0.15, h * 0.26, '#3a7d5a', position=[0, h * 0.82, 0]),
      p.cone('HighSnow', h * 0.08, h * 0.12, snow, position=[0, h * 0.91, 0]),
    ]),

  // A mountain far off: a rocky cone with a snow cap a little proud of its
  // slope, and a lower shoulder beside it.
  peak(name, position, radius=30, height=40, rock='#7f8fa6')::
    local cap = 0.45;
    s.object(name, position=position, children=[
      p.mesh('Rock', 'Cone', { radius: radius, height: height, segments: 9, color: rock }, [0, height / 2, 0], castShadows=false),
      p.mesh('Cap', 'Cone', { radius: radius * cap * 1.05, height: height * cap, segments: 9, color: snow }, [0, height * (1 - cap / 2) + 0.2, 0], castShadows=false),
      p.mesh('Shoulder', 'Cone', { radius: radius * 0.7, height: height * 0.55, segments: 8, color: '#95a4b8' }, [radius * 0.6, height * 0.275, radius * 0.2], castShadows=false),
      p.mesh('ShoulderCap', 'Cone', { radius: radius * 0.7 * 0.42, height: height * 0.55 * 0.4, segments: 8, color: snow }, [radius * 0.6, height * 0.55 * 0.8 + 0.2, radius * 0.2], castShadows=false),
    ]),

  // A wooden chalet with a steep white roof over a dark eave, a balcony
  // and lit windows, its door facing +Z.
  chalet(name, position, wall='#9a6a42', trim='#d9534f', size=[4.4, 2.8, 3.6], yaw=0)::
    local w = size[0], h = size[1], d = size[2];
    s.object(name, position=position, children=[
      p.box('Base', [w + 0.2, 0.5, d + 0.2], '#8d98a8', position=[0, 0.25, 0], radius=0.08),
      p.box('Walls', [w, h, d], wall, position=[0, h / 2, 0], radius=0.08),
      p.mesh('Gable', 'Extrude', { outline: [[-w / 2, 0], [w / 2, 0], [0, h * 0.8]], depth: d - 0.1, color: wall }, [0, h - 0.02, 0]),
      p.mesh('Eave', 'Extrude', { outline: [[-w / 2 - 0.5, 0], [w / 2 + 0.5, 0], [0, h * 0.95]], depth: d + 0.8, bevel: 0.04, color: '#5a3b2a' }, [0, h - 0.1, 0]),
      p.mesh('Roof', 'Extrude', { outline: [[-w / 2 - 0.55, 0], [w / 2 + 0.55, 0], [0, h * 0.97]], depth: d + 0.7, bevel: 0.08, color: snow }, [0, h + 0.02, 0]),
      p.box('Door', [0.9, 1.7, 0.1], '#5a3b2a', position=[-w / 4, 0.85 + 0.3, d / 2 + 0.02], radius=0.04),
      p.box('WindowA', [0.8, 0.8, 0.1], '#ffe2a0', position=[w / 4, h * 0.5, d / 2 + 0.02], radius=0.05),
      p.box('ShutterA', [0.22, 0.9, 0.12], trim, position=[w / 4 - 0.55, h * 0.5, d / 2 + 0.03], radius=0.03),
      p.box('ShutterB', [0.22, 0.9, 0.12], trim, position=[w / 4 + 0.55, h * 0.5, d / 2 + 0.03], radius=0.03),
      p.box('WindowHigh', [0.7, 0.6, 0.1], '#ffe2a0', position=[0, h + h * 0.32, d / 2 - 0.02], radius=0.05),
      p.box('Balcony', [w * 0.7, 0.12, 0.7], '#7a4e30', position=[0, h + 0.05, d / 2 + 0.35], radius=0.03),
      p.box('Rail', [w * 0.7, 0.5, 0.08], trim, position=[0, h + 0.35, d / 2 + 0.68], radius=0.03),
      p.box('Chimney', [0.45, 1.2, 0.45], '#8d98a8', position=[w / 4, h + h * 0.7, -d / 6], radius=0.05),
      p.box('ChimneySnow', [0.55, 0.14, 0.55], snow, position=[w / 4, h + h * 0.7 + 0.65, -d / 6], radius=0.06),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A snowman of three balls with coal eyes, a carrot nose, a red scarf,
  // a black hat and stick arms, facing +Z.
  snowman(name, position, size=1, yaw=0)::
    local k = size;
    s.object(name, position=position, children=[
      p.sphere('Base', 0.55 * k, snow, position=[0, 0.5 * k, 0], segments=16),
      p.sphere('Body', 0.4 * k, snow, position=[0, 1.2 * k, 0], segments=16),
      p.sphere('Head', 0.28 * k, snow, position=[0, 1.72 * k, 0], segments=14),
      p.sphere('EyeL', 0.04 * k, '#2b2d33', position=[0.1 * k, 1.8 * k, 0.25 * k], segments=6),
      p.sphere('EyeR', 0.04 * k, '#2b2d33', position=[-0.1 * k, 1.8 * k, 0.25 * k], segments=6),
      p.mesh('Nose', 'Cone', { radius: 0.06 * k, height: 0.3 * k, segments: 8, color: '#f39c34' }, [0, 1.72 * k, 0.38 * k], rotation=[90, 0, 0]),
      p.sphere('Coal0', 0.045 * k, '#2b2d33', position=[0, 1.32 * k, 0.38 * k], segments=6),
      p.sphere('Coal1', 0.045 * k, '#2b2d33', position=[0, 1.12 * k, 0.4 * k], segments=6),
      p.cylinder('Scarf', 0.3 * k, 0.12 * k, '#d9534f', position=[0, 1.5 * k, 0], segments=14),
      p.box('ScarfEnd', [0.12 * k, 0.36 * k, 0.06 * k], '#d9534f', position=[0.16 * k, 1.34 * k, 0.26 * k], radius=0.02),
      p.cylinder('HatBrim', 0.3 * k, 0.04 * k, '#2b2d33', position=[0, 1.95 * k, 0], segments=14),
      p.cylinder('Hat', 0.2 * k, 0.34 * k, '#2b2d33', position=[0, 2.12 * k, 0], segments=14),
      p.box('ArmL', [0.7 * k, 0.05 * k, 0.05 * k], '#6b4a3a', position=[0.6 * k, 1.35 * k, 0], rotation=[0, 0, 25], radius=0.02),
      p.box('ArmR', [0.7 * k, 0.05 * k, 0.05 * k], '#6b4a3a', position=[-0.6 * k, 1.35 * k, 0], rotation=[0, 0, -30], radius=0.02),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A wooden signpost with arrow boards pointing up the pass and down it.
  signpost(name, position, yaw=0)::
    local arrow(n, y, dir, color) =
      p.mesh(n, 'Extrude', {
        outline: [[0, -0.22], [dir * 1.2, -0.22], [dir * 1.5, 0], [dir * 1.2, 0.22], [0, 0.22]],
        depth: 0.08,
        color: color,
      }, [0, y, 0.08]);
    s.object(name, position=position, children=[
      p.box('Post', [0.18, 3, 0.18], '#8a5a3b', position=[0, 1.5, 0], radius=0.04),
      p.box('Cap', [0.3, 0.12, 0.3], snow, position=[0, 3.05, 0], radius=0.05),
      arrow('ArrowUp', 2.6, 1, '#d9534f'),
      arrow('ArrowDown', 2.05, -1, '#ffd84d'),
      arrow('ArrowHut', 1.5, 1, '#3f79a8'),
      p.box('Mound', [0.9, 0.25, 0.9], snow, position=[0, 0.1, 0], radius=0.12),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A chair lift running along X from x0 to x1 at depth z: lattice-grey
  // pylons, a cable drawn as a line of boxes between their tops, rising
  // `rise` over its length, and red chairs hanging from it.
  skiLift(name, x0, x1, z, rise=6, pylons=4, base=6.5)::
    local span = (x1 - x0) / (pylons - 1);
    local top(i) = base + rise * i / (pylons - 1);
    local slope = std.atan(rise / (x1 - x0)) * 180 / pi;
    local len = std.sqrt(span * span + (rise / (pylons - 1)) * (rise / (pylons - 1)));
    s.object(name, position=[0, 0, z], children=[
      s.object('Pylon' + i, position=[x0 + i * span, 0, 0], children=[
        p.cylinder('Mast', 0.22, top(i), '#8d98a8', position=[0, top(i) / 2, 0], segments=10),
        p.box('Arm', [0.3, 0.2, 2.4], '#5b6170', position=[0, top(i), 0], radius=0.05),
        p.box('Snow', [0.4, 0.1, 2.5], snow, position=[0, top(i) + 0.15, 0], radius=0.04),
        p.box('Foot', [1, 0.3, 1], '#8d98a8', position=[0, 0.15, 0], radius=0.06),
      ])
      for i in std.range(0, pylons - 1)
    ] + [
      p.box('Cable' + i + side,
            [len, 0.06, 0.06],
            '#3d4455',
            position=[x0 + (i + 0.5) * span, (top(i) + top(i + 1)) / 2 - 0.15, side * 1.1],
            rotation=[0, 0, slope],
            radius=0)
      for i in std.range(0, pylons - 2)
      for side in [-1, 1]
    ] + [
      local t = (k + 0.5) / 3;
      local x = x0 + (i + t) * span;
      local y = top(i) + (top(i + 1) - top(i)) * t - 0.15;
      local side = if k % 2 == 0 then 1.1 else -1.1;
      s.object('Chair' + i + '_' + k, position=[x, y, side], children=[
        p.box('Hanger', [0.06, 1.2, 0.06], '#3d4455', position=[0, -0.6, 0], radius=0),
        p.box('Seat', [0.5, 0.1, 0.9], '#d9534f', position=[0, -1.2, 0], radius=0.04),
        p.box('Back', [0.1, 0.6, 0.9], '#d9534f', position=[0.22, -0.95, 0], radius=0.04),
      ])
      for i in std.range(0, pylons - 2)
      for k in std.range(0, 2)
    ] + [
      // The stations at each end: a hut with a white roof.
      s.object('Hut' + e, position=[(if e == 'Low' then x0 - 2.5 else x1 + 2.5), 0, 0], children=[
        p.box('Walls', [2.4, 2.4, 3], '#9a6a42', position=[0, 1.2, 0], radius=0.08),
        p.box('Roof', [3, 0.4, 3.6], snow, position=[0, 2.6, 0], radius=0.15),
        p.box('Window', [0.1, 0.7, 1.2], '#ffe2a0', position=[(if e == 'Low' then 1.22 else -1.22), 1.4, 0], radius=0.04),
      ])
      for e in ['Low', 'High']
    ]),

  // A ploughed bank of snow along X: three soft lumps, half sunk in the
  // ground, the middle one the highest.
  bank(name, position, length=6, height=0.7, depth=1.2)::
    s.object(name, position=position, children=[
      p.mesh('Lump' + k, 'Sphere', { radius: 1, segments: 14, color: snow }, [(k - 1) * length * 0.3, 0, (k - 1) * depth * 0.08])
      + { scale: [length * 0.26, height * (if k == 1 then 1 else 0.75), depth * 0.5] }
      for k in [0, 1, 2]
    ]),

  // A red and white road pole that shows the road's edge under the snow.
  pole(name, position)::
    s.object(name, position=position, children=[
      p.cylinder('White', 0.06, 1.4, '#ffffff', position=[0, 0.7, 0], segments=8),
      p.cylinder('Red', 0.065, 0.4, '#d9534f', position=[0, 1.2, 0], segments=8),
    ]),

  // The road over the pass: the shared road with its kerbs and dashes, a
  // yellow edge line on each side, and ploughed banks with red and white
  // poles along both edges.
  road(name, from, to)::
    local length = to - from;
    local n = std.floor(length / 6);
    s.object(name, children=[
      sc.road('Road', from, to),
      sc.stripe('EdgeNear', [(from + to) / 2, 2.3], [length, 0.14], '#f2c14e'),
      sc.stripe('EdgeFar', [(from + to) / 2, -2.3], [length, 0.14], '#f2c14e'),
    ] + [
      $.bank('Bank' + side + i, [from + 3 + i * 6, 0, (if side == 'Near' then 3.8 else -3.8)], 5.4, 0.6 + (i % 3) * 0.15)
      for i in std.range(0, n - 1)
      for side in ['Near', 'Far']
    ] + [
      $.pole('Pole' + side + i, [from + 6 + i * 6, 0, (if side == 'Near' then 3.2 else -3.2)])
      for i in std.range(0, n - 2)
      for side in ['Near', 'Far']
    ]),

  // A rock half buried in snow.
  snowRock(name, position, size=0.8)::
    s.object(name, position=position, children=[
      p.mesh('Rock', 'IcoSphere', { radius: size, segments: 1, color: '#7f8fa6' }, [0, size * 0.4, 0]),
      p.mesh('Snow', 'IcoSphere', { radius: size * 0.75, segments: 1, color: snow }, [0.1 * size, size * 0.78, 0]),
    ]),

  // A frozen pond with a snowy rim, skates' scratches and a bench.
  rink(name, position, radius=3.5)::
    s.object(name, position=position, children=[
      p.mesh('Rim', 'Cylinder', { radius: radius + 0.6, height: 0.12, segments: 28, bevel: 0.05, color: snow }, [0, 0.06, 0], castShadows=false),
      p.mesh('Ice', 'Cylinder', { radius: radius, height: 0.14, segments: 28, bevel: 0.03, color: ice }, [0, 0.08, 0], castShadows=false),
    ] + [
      p.box('Scratch' + i, [radius * 0.9, 0.01, 0.05], '#e6f4fb', position=[radius * 0.15 * (i - 1), 0.16, radius * 0.25 * (i - 1)], rotation=[0, 20 + i * 35, 0], radius=0, castShadows=false)
      for i in std.range(0, 2)
    ] + [
      s.object('Bench', position=[0, 0, radius + 1.3], children=[
        p.box('Seat', [1.6, 0.1, 0.45], '#9a6a42', position=[0, 0.45, 0], radius=0.03),
        p.box('LegL', [0.1, 0.45, 0.4], '#5b6170', position=[-0.65, 0.22, 0], radius=0.02),
        p.box('LegR', [0.1, 0.45, 0.4], '#5b6170', position=[0.65, 0.22, 0], radius=0.02),
        p.box('Snow', [1.5, 0.08, 0.4], snow, position=[0, 0.54, 0], radius=0.03),
      ]),
    ]),

  // A stack of logs under a little roof.
  woodpile(name, position, yaw=0)::
    s.object(name, position=position, children=[
      p.mesh('Log' + i, 'Cylinder', { radius: 0.2, height: 1.6, segments: 10, color: ['#9a6a42', '#b07a4a'][i % 2] }, [-0.6 + (i % 4) * 0.4, 0.2 + std.floor(i / 4) * 0.36, 0], rotation=[90, 0, 0])
      for i in std.range(0, 10)
    ] + [
      p.box('Roof', [2, 0.12, 2], snow, position=[0, 1.5, 0], radius=0.05),
      p.box('PostL', [0.1, 1.5, 0.1], '#5a3b2a', position=[-0.9, 0.75, 0.8], radius=0.02),
      p.box('PostR', [0.1, 1.5, 0.1], '#5a3b2a', position=[0.9, 0.75, 0.8], radius=0.02),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // The colours of the pass, as scenery.libsonnet's themes.
  theme:: {
    grass: '#eef3f8',
    grassDark: '#dfe8f1',
    far: '#e6edf5',
    hillside: '#e9f0f6',
    yard: '#c9d4df',
    flowers: ['#d9534f', '#ffffff', '#7fb8dc'],
    houses: [['#9a6a42', '#d9534f'], ['#b07a4a', '#2f6b4f'], ['#8a5a3b', '#3f79a8'], ['#a8764c', '#f2c14e']],
    billboard: '#3f79a8',
    tower: '#7fb8dc',
  },

  // The pass round a service area, laid out as scenery.libsonnet's verges:
  // snow, the road in and out through tunnels, chalets, a ski lift, pines
  // and snowmen on both verges, and a ring of peaks far off.
  verges(theme, west=-44)::
    local x0 = west + 19;
    local span = 20 - x0;
    local n = std.floor(span / 8);
    local h = theme.houses;
    local mid = (x0 + 20) / 2;
    [
      p.box('Ground', [400, 0.2, 400], theme.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
      p.box('Apron', [span + 10, 0.04, 34], theme.yard, position=[mid, 0.005, 0], radius=0, castShadows=false),
      $.road('RoadIn', 18, 44),
      $.road('RoadOut', west - 16, x0),
      sc.tunnel('TunnelIn', 29, -1, theme),
      sc.tunnel('TunnelOut', west, 1, theme),
      $.skiLift('SkiLift', x0 + 10, x0 + 46, -34, rise=7),
      $.signpost('SignpostIn', [21.5, 0, 5], yaw=0),
      sc.sign('SignOut', [west + 12, 0, 4.2], color='#d9534f'),
      $.chalet('ChaletIn', [26, 0, 16], wall=h[0][0], trim=h[0][1], yaw=180),
      $.chalet('ChaletInFar', [30, 0, -17], wall=h[1][0], trim=h[1][1], size=[5, 3, 4]),
      $.rink('Rink', [mid + 6, 0, 23], 3.6),
      // Peaks all round, the tallest behind the lanes.
      $.peak('PeakA', [-20, 0, -110], 40, 55),
      $.peak('PeakB', [40, 0, -120], 45, 62, rock='#738399'),
      $.peak('PeakC', [west - 30, 0, -100], 38, 48),
      $.peak('PeakD', [mid - 10, 0, -150], 60, 80, rock='#6b7b92'),
      $.peak('PeakE', [90, 0, -70], 35, 45),
      $.peak('PeakF', [west - 80, 0, -60], 40, 50, rock='#738399'),
      $.peak('PeakG', [110, 0, 20], 40, 48),
      $.peak('PeakH', [west - 100, 0, 30], 42, 50),
      $.peak('PeakI', [mid, 0, 110], 50, 55, rock='#738399'),
      $.peak('PeakJ', [60, 0, 90], 35, 40),
      $.peak('PeakK', [west - 40, 0, 95], 38, 44),
      sc.hill('DriftA', [40, 0, 32], 14, 2.5, theme.far),
      sc.hill('DriftB', [west - 10, 0, 28], 16, 3, theme.far),
      sc.hill('DriftC', [-10, 0, 44], 18, 3, theme.far),
      sc.hill('DriftD', [mid, 0, -50], 22, 4, theme.far),
    ] + [
      // Along the stations and the gate, both verges.
      p.lamp('LampNear' + i, [x0 + 6 + i * 16, 0, 13])
      for i in std.range(0, std.floor(span / 16))
    ] + [
      p.lamp('LampFar' + i, [x0 + 6 + i * 16, 0, -13.5]) + { rotation: { euler: [0, 180, 0] } }
      for i in std.range(0, std.floor(span / 16))
    ] + [
      $.chalet('Chalet' + i, [x0 + 10 + i * 16, 0, -19.5 - (i % 2) * 3], wall=h[i % std.length(h)][0], trim=h[i % std.length(h)][1], size=[4 + (i % 3) * 0.6, 2.6 + (i % 2) * 0.4, 3.4])
      for i in std.range(0, std.floor(span / 16) - 1)
    ] + [
      $.snowPine('PineFar' + i, [x0 + 2 + i * 8, 0, -15 - (i % 3) * 3.5], 3.2 + (i % 4) * 0.6)
      for i in std.range(0, n)
    ] + [
      $.snowPine('PineNear' + i, [x0 + 5 + i * 8, 0, 19 + (i % 3) * 3], 3 + (i % 3) * 0.7)
      for i in std.range(0, n)
    ] + [
      $.bank('BankNear' + i, [x0 + 1 + i * 8, 0, 14.8 + (i % 2) * 0.4], 3 + (i % 3), 0.5 + (i % 2) * 0.2)
      for i in std.range(0, n)
    ] + [
      $.snowRock('RockNear' + i, [x0 + 3.5 + i * 11, 0, 15.5 + (i % 2) * 6], 0.5 + (i % 3) * 0.25)
      for i in std.range(0, std.floor(span / 11))
    ] + [
      $.snowRock('RockFar' + i, [x0 + 7 + i * 13, 0, -27 - (i % 3) * 4], 1 + (i % 3) * 0.5)
      for i in std.range(0, std.floor(span / 13))
    ] + [
      $.snowman('Snowman' + i, [x0 + 9 + i * 19, 0, 17 + (i % 2) * 5], 1 + (i % 2) * 0.2, yaw=(i % 3) * 20 - 20)
      for i in std.range(0, std.floor(span / 19))
    ] + [
      $.woodpile('Woodpile' + i, [x0 + 13 + i * 32, 0, -16], yaw=0)
      for i in std.range(0, std.floor(span / 32))
    ] + [
      sc.fence('Fence', [mid, 0, 16.8], span - 4, color='#9a6a42'),
      // By the gate, in the first view of the world.
      $.snowman('GateSnowman', [3.2, 0, 11.2], 1.1, yaw=20),
      $.snowPine('GatePineA', [15.5, 0, 11.5], 3.4),
      $.snowPine('GatePineB', [0.2, 0, 12.8], 3),
      $.bank('GateBankA', [6.2, 0, 10.4], 2.4, 0.5),
      $.bank('GateBankB', [10.4, 0, 11], 2, 0.45),
      $.snowRock('GateRock', [12.6, 0, 13.2], 0.7),
      // Far off, both ways: woods of snowy pines on the open snow.
    ] + [
      $.snowPine('PineBack' + i, [west - 30 + i * 5.1, 0, -38 - (i * 3 % 4) * 3], 4 + (i % 3) * 1)
      for i in std.range(0, std.floor((span + 80) / 5.1))
    ] + [
      $.snowPine('PineDeep' + i, [west - 28 + i * 6.7, 0, -52 - (i * 5 % 3) * 4], 5 + (i % 4) * 1.2)
      for i in std.range(0, std.floor((span + 80) / 6.7))
    ] + [
      $.snowPine('PineFront' + i, [west - 20 + i * 7.1, 0, 30 + (i * 5 % 4) * 3], 3.6 + (i % 3) * 0.8)
      for i in std.range(0, std.floor((span + 70) / 7.1))
    ] + [
      $.snowRock('RockBack' + i, [west - 16 + i * 9, 0, -33 - (i * 7 % 5) * 2], 0.8 + (i % 3) * 0.4)
      for i in std.range(0, std.floor((span + 90) / 9))
    ],
}
