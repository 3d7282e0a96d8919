// Harbour's scenery: a working port on a sunny, breezy morning. The road
// runs along a stone quay with a plank walk; the sea lies on the far side
// (-Z) with moored boats, buoys, a pier with a crane and containers, and a
// red and white lighthouse on the breakwater; warehouses, crates, nets and
// bollards line the near side, and a far shore of sheds and cranes closes
// the horizon. Every piece stands on the ground (height 0) at its position,
// but what floats, which sits on the water below the quay.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'scenery.libsonnet';

local navy = '#23395b';
local teal = '#2a9d9f';
local brick = '#b8433a';
local white = '#f5f3ee';
local wood = '#b98a5a';
local stone = '#b7b2a6';

{
  // Where the quay's edge runs (world z) and how far below it the sea lies.
  quayZ:: -16,
  seaY:: -0.55,

  // A mooring bollard: a squat iron post with a wide cap.
  bollard(name, position, color=navy)::
    s.object(name, position=position, children=[
      p.cylinder('Post', 0.2, 0.55, color, position=[0, 0.28, 0], segments=12),
      p.cylinder('Cap', 0.28, 0.12, color, position=[0, 0.6, 0], segments=12),
    ]),

  // A wooden crate with two dark bands; `size` its edge.
  crate(name, position, size=0.9, color=wood, yaw=0)::
    s.object(name, position=position, children=[
      p.box('Box', [size, size, size], color, position=[0, size / 2, 0], radius=0.05),
      p.box('BandA', [size + 0.02, size * 0.12, size + 0.02], '#8a5a3b', position=[0, size * 0.25, 0], radius=0.02),
      p.box('BandB', [size + 0.02, size * 0.12, size + 0.02], '#8a5a3b', position=[0, size * 0.75, 0], radius=0.02),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A heap of fishing net with orange floats.
  net(name, position, color='#3f6f6a')::
    s.object(name, position=position, children=[
      p.mesh('Heap', 'Sphere', { radius: 0.8, segments: 12, color: color }, [0, 0.1, 0]) + { scale: [1.3, 0.45, 1] },
      p.mesh('Fold', 'Sphere', { radius: 0.5, segments: 10, color: '#4f8a82' }, [0.4, 0.35, 0.2]) + { scale: [1.2, 0.5, 1] },
    ] + [
      p.sphere('Float' + i, 0.12, '#ff8a3d', position=[[-0.6, 0.35, 0.3], [0.2, 0.5, -0.3], [0.8, 0.3, 0.4], [-0.1, 0.55, 0.4]][i], segments=8)
      for i in std.range(0, 3)
    ]),

  // A shipping container lying along X, ribbed, with its doors at +X.
  container(name, position, color, yaw=0, size=[6, 2.6, 2.4])::
    local l = size[0], h = size[1], d = size[2];
    s.object(name, position=position, children=[
      p.box('Box', [l, h, d], color, position=[0, h / 2, 0], radius=0.06),
      p.box('Doors', [0.08, h - 0.3, d - 0.3], '#ffffff', position=[l / 2 + 0.02, h / 2, 0], radius=0.02),
    ] + [
      p.box('Rib' + i, [0.1, h - 0.2, d + 0.06], color, position=[-l / 2 + 0.5 + i * (l - 1) / 5, h / 2, 0], radius=0.03)
      for i in std.range(0, 5)
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // Containers stacked `rows` high, in turn of `colors`.
  containerStack(name, position, colors, rows=2, yaw=0)::
    s.object(name, position=position, children=[
      $.container('Box' + i, [(i % 2) * 0.3, i * 2.62, 0], colors[i % std.length(colors)])
      for i in std.range(0, rows - 1)
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A quay crane: a gantry on four legs with its boom reaching out over the
  // water (-Z) and its cab under the boom.
  crane(name, position, color=brick, yaw=0)::
    s.object(name, position=position, children=[
      p.box('Leg' + i, [0.5, 9, 0.5], color, position=[[2.5, 4.5, 2.5], [-2.5, 4.5, 2.5], [2.5, 4.5, -2.5], [-2.5, 4.5, -2.5]][i], radius=0.1)
      for i in std.range(0, 3)
    ] + [
      p.box('TieNear', [5.5, 0.4, 0.4], color, position=[0, 5, 2.5], radius=0.08),
      p.box('TieFar', [5.5, 0.4, 0.4], color, position=[0, 5, -2.5], radius=0.08),
      p.box('BoomL', [0.45, 0.6, 20], color, position=[1.6, 9.3, -4], radius=0.1),
      p.box('BoomR', [0.45, 0.6, 20], color, position=[-1.6, 9.3, -4], radius=0.1),
      p.box('Deck', [4, 0.5, 4], white, position=[0, 9.6, 3.5], radius=0.1),
      p.box('Cab', [1.6, 1.2, 1.6], white, position=[0, 8.4, -1.5], radius=0.15),
      p.box('CabGlass', [1.3, 0.5, 0.1], '#bfe2f6', position=[0, 8.6, -2.32], radius=0.04),
      p.box('Mast', [0.5, 4, 0.5], color, position=[0, 11.5, 2.5], radius=0.1),
      p.box('Stay', [0.14, 0.14, 12], '#3d4455', position=[0, 11.2, -4], radius=0.04, rotation=[-17, 0, 0]),
      p.cylinder('Cable', 0.05, 4, '#3d4455', position=[0, 7, -10], segments=6),
      p.box('Spreader', [2.4, 0.3, 0.8], '#f2c14e', position=[0, 5, -10], radius=0.06),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A red and white lighthouse on a rocky foot: striped tower, gallery,
  // lamp room and a dark cap.
  lighthouse(name, position, base=0)::
    s.object(name, position=position, children=[
      p.mesh('RockA', 'IcoSphere', { radius: 3, segments: 1, color: '#8f93a0' }, [0, base - 1.2, 0]),
      p.mesh('RockB', 'IcoSphere', { radius: 2, segments: 1, color: '#a7a9b2' }, [2.2, base - 0.9, 1.2]),
    ] + [
      p.mesh('Band' + i, 'Cylinder', { radius: 1.3 - i * 0.12, height: 1.62, segments: 20, color: (if i % 2 == 0 then white else brick) }, [0, base + 1 + i * 1.6, 0])
      for i in std.range(0, 5)
    ] + [
      p.cylinder('Gallery', 1.2, 0.2, navy, position=[0, base + 10.4, 0], segments=20),
      p.cylinder('Lamp', 0.6, 1.1, '#fff1b8', position=[0, base + 11.05, 0], segments=16),
      p.cone('Roof', 0.85, 1, brick, position=[0, base + 12.1, 0]),
      p.sphere('Knob', 0.15, navy, position=[0, base + 12.65, 0], segments=8),
    ]),

  // A brick warehouse with a gabled roof, white trim, a big door facing +Z
  // and a hoist beam over it.
  warehouse(name, position, wall=brick, roof='#5a6b82', size=[10, 5, 6], yaw=0, door=teal)::
    local w = size[0], h = size[1], d = size[2];
    s.object(name, position=position, children=[
      p.box('Walls', [w, h, d], wall, position=[0, h / 2, 0], radius=0.12),
      p.box('Plinth', [w + 0.1, 0.5, d + 0.1], stone, position=[0, 0.25, 0], radius=0.05),
      p.mesh('Roof', 'Extrude', {
        outline: [[-d / 2 - 0.3, 0], [d / 2 + 0.3, 0], [0, h * 0.35]],
        depth: w + 0.4,
        bevel: 0.06,
        color: roof,
      }, [0, h - 0.02, 0], rotation=[0, 90, 0]),
      p.box('Door', [2.4, 3, 0.12], door, position=[0, 1.5, d / 2 + 0.03], radius=0.06),
      p.box('DoorFrame', [2.8, 0.25, 0.16], white, position=[0, 3.1, d / 2 + 0.04], radius=0.04),
      p.box('Hoist', [0.25, 0.25, 1.4], navy, position=[0, h - 0.4, d / 2 + 0.6], radius=0.05),
    ] + [
      p.box('Window' + i, [1, 0.9, 0.1], '#bfe2f6', position=[(if i == 0 then -1 else 1) * w * 0.3, h * 0.62, d / 2 + 0.03], radius=0.05)
      for i in [0, 1]
    ] + [
      p.box('Trim', [w + 0.05, 0.2, d + 0.05], white, position=[0, h - 0.1, 0], radius=0.04),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A boat afloat, its bow at -X: a hull with a pointed bow, a stripe, a
  // wheelhouse and a mast. Its origin is on the water line.
  boat(name, position, hull=navy, stripe=white, cabin=white, length=6, yaw=0)::
    local l = length, b = length * 0.36;
    s.object(name, position=position, children=[
      p.mesh('Hull', 'Extrude', {
        outline: [[-l / 2, b / 2], [-l / 2 + l * 0.3, b / 2], [l / 2, b / 2 * 0.85], [l / 2, -b / 2 * 0.85], [-l / 2 + l * 0.3, -b / 2], [-l / 2, -b / 2], [-l / 2 - l * 0.12, 0]],
        depth: 1.1,
        bevel: 0.08,
        color: hull,
      }, [0, 0.45, 0], rotation=[90, 0, 0]),
      p.mesh('Stripe', 'Extrude', {
        outline: [[-l / 2, b / 2], [-l / 2 + l * 0.3, b / 2], [l / 2, b / 2 * 0.85], [l / 2, -b / 2 * 0.85], [-l / 2 + l * 0.3, -b / 2], [-l / 2, -b / 2], [-l / 2 - l * 0.12, 0]],
        depth: 0.2,
        color: stripe,
      }, [0, 0.62, 0], rotation=[90, 0, 0]) + { scale: [1.02, 1.04, 1] },
      p.box('Deck', [l * 0.8, 0.1, b * 0.8], wood, position=[l * 0.05, 0.5, 0], radius=0.03),
      p.box('Wheelhouse', [l * 0.25, 1.1, b * 0.6], cabin, position=[l * 0.15, 1.1, 0], radius=0.12),
      p.box('Windows', [l * 0.26, 0.35, b * 0.62], '#bfe2f6', position=[l * 0.15, 1.3, 0], radius=0.06),
      p.box('CabRoof', [l * 0.3, 0.12, b * 0.7], hull, position=[l * 0.15, 1.7, 0], radius=0.04),
      p.cylinder('Mast', 0.07, 2.6, white, position=[-l * 0.15, 1.8, 0], segments=8),
      p.box('Flag', [0.45, 0.3, 0.04], brick, position=[-l * 0.15 + 0.25, 2.9, 0], radius=0.02),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A small sailing boat: a white hull, a mast and a triangular sail.
  sailboat(name, position, hull=white, sail=white, yaw=0)::
    s.object(name, position=position, children=[
      p.mesh('Hull', 'Extrude', {
        outline: [[-2, 0.6], [1.6, 0.5], [1.6, -0.5], [-2, -0.6], [-2.6, 0]],
        depth: 0.7,
        bevel: 0.06,
        color: hull,
      }, [0, 0.3, 0], rotation=[90, 0, 0]),
      p.box('Trim', [3.8, 0.12, 1.24], teal, position=[-0.3, 0.62, 0], radius=0.05),
      p.cylinder('Mast', 0.06, 4.2, '#8a5a3b', position=[-0.3, 2.6, 0], segments=8),
      p.mesh('Sail', 'Extrude', { outline: [[0, 0], [2, 0], [0, 3.5]], depth: 0.04, color: sail }, [-0.2, 0.9, 0]),
      p.mesh('Jib', 'Extrude', { outline: [[0, 0], [-1.8, 0], [0, 3.2]], depth: 0.04, color: brick }, [-0.4, 0.9, 0]),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A buoy bobbing on the water: a float with a cage and a light on top.
  buoy(name, position, color=brick)::
    s.object(name, position=position, children=[
      p.cylinder('Float', 0.45, 0.6, color, position=[0, 0.2, 0], segments=14),
      p.cylinder('Band', 0.47, 0.16, white, position=[0, 0.32, 0], segments=14),
      p.cone('Cage', 0.3, 0.9, color, position=[0, 0.95, 0]),
      p.sphere('Light', 0.12, '#fff1b8', position=[0, 1.45, 0], segments=8),
    ]),

  // A gull, white with grey wings and an orange beak, facing +X.
  gull(name, position, yaw=0)::
    s.object(name, position=position, children=[
      p.mesh('Body', 'Sphere', { radius: 0.2, segments: 10, color: '#ffffff' }, [0, 0.2, 0]) + { scale: [1.5, 1, 1] },
      p.sphere('Head', 0.12, '#ffffff', position=[0.26, 0.36, 0], segments=8),
      p.box('Beak', [0.14, 0.04, 0.05], '#f39c34', position=[0.4, 0.35, 0], radius=0.015),
      p.box('WingL', [0.36, 0.05, 0.16], '#9aa4b0', position=[-0.05, 0.27, 0.16], radius=0.02, rotation=[10, 0, 0]),
      p.box('WingR', [0.36, 0.05, 0.16], '#9aa4b0', position=[-0.05, 0.27, -0.16], radius=0.02, rotation=[-10, 0, 0]),
      p.box('Tail', [0.16, 0.04, 0.14], '#3d4455', position=[-0.32, 0.24, 0], radius=0.015),
    ]) + { rotation: { euler: [0, yaw, 0] } },

  // A tarred post sticking out of the water with a gull on top.
  perch(name, position, height=1.8, yaw=0)::
    s.object(name, position=position, children=[
      p.cylinder('Post', 0.18, height, '#5a4636', position=[0, height / 2 - 0.5, 0], segments=10),
      $.gull('Gull', [0, height - 0.5, 0], yaw),
    ]),

  // The quay's edge along x from x0 to x1 at z: a stone wall down to the
  // water with its coping, and a walk of planks on the land side.
  quay(name, x0, x1, z=$.quayZ)::
    local l = x1 - x0;
    s.object(name, position=[(x0 + x1) / 2, 0, z], children=[
      p.box('Wall', [l, 1, 0.8], stone, position=[0, -0.45, -0.4], radius=0.05),
      p.box('Coping', [l, 0.16, 0.6], '#d6d1c4', position=[0, 0.06, -0.4], radius=0.05, castShadows=false),
      p.box('Fender' + 'Line', [l, 0.35, 0.14], '#2b2d33', position=[0, -0.25, -0.86], radius=0.05, castShadows=false),
    ] + [
      p.box('Plank' + i, [l, 0.07, 0.52], ['#c49a66', '#b98a5a', '#c9a06b', '#b3834f'][i], position=[0, 0.035, 0.32 + i * 0.55], radius=0.02, castShadows=false)
      for i in std.range(0, 3)
    ]),

  // The sea: a wide plane below the quay, with light flecks of waves.
  sea(name, x0, x1, z0, z1, seed=0)::
    local l = x1 - x0, d = z1 - z0;
    s.object(name, position=[(x0 + x1) / 2, $.seaY, (z0 + z1) / 2], children=[
      p.box('Water', [l, 0.2, d], teal, position=[0, -0.1, 0], radius=0, castShadows=false),
    ] + [
      p.box('Wave' + i,
            [2.4 + (i % 3) * 0.8, 0.02, 0.14],
            '#7fd0d0',
            position=[-l / 2 + ((i * 37 + seed) % 97) / 97 * l, 0.01, -d / 2 + ((i * 53 + seed * 7) % 89) / 89 * d],
            radius=0,
            castShadows=false)
      for i in std.range(0, 59)
    ]),

  // A stretch of land on the far shore: a low quay, its sheds, cranes and
  // container stacks, and hills behind, all seen across the water.
  farShore(name, x0, x1, z)::
    local n = std.floor((x1 - x0) / 18);
    s.object(name, children=[
      p.box('Land', [x1 - x0, 1.2, 40], '#a8a496', position=[(x0 + x1) / 2, -0.2, z - 20], radius=0, castShadows=false),
      p.box('Edge', [x1 - x0, 0.6, 0.6], stone, position=[(x0 + x1) / 2, 0.1, z], radius=0.05, castShadows=false),
    ] + [
      $.warehouse('Shed' + i,
                  [x0 + 8 + i * 18, 0, z - 8 - (i % 2) * 3],
                  wall=[brick, white, '#d9c7a8', '#8f3129'][i % 4],
                  roof=['#5a6b82', navy, teal, '#5a6b82'][i % 4],
                  size=[12 + (i % 3) * 2, 5 + (i % 2) * 1.5, 7])
      for i in std.range(0, n - 1)
    ] + [
      $.containerStack('Stack' + i, [x0 + 15 + i * 36, 0, z - 3], [[brick, teal], [navy, '#f2c14e'], [teal, white]][i % 3], rows=1 + (i % 2))
      for i in std.range(0, std.floor(n / 2) - 1)
    ] + [
      $.crane('Crane' + i, [x0 + 30 + i * 54, 0, z - 3], color=[brick, teal][i % 2], yaw=180)
      for i in std.range(0, std.floor(n / 3) - 1)
    ] + [
      sc.hill('Hill' + i, [x0 + 10 + i * 30, 0, z - 34 - (i % 2) * 6], 20 + (i % 3) * 4, 7 + (i % 2) * 3, ['#7fa37a', '#6f9470', '#8aae84'][i % 3])
      for i in std.range(0, std.floor((x1 - x0) / 30))
    ]),

  // Harbour's colours for the scenery functions it shares with the other
  // worlds (the tunnels through the headlands, signs and lamps).
  theme:: {
    grass: '#8e979c',
    grassDark: '#7f888e',
    far: '#7fa37a',
    hillside: '#6f9470',
    yard: '#b98a5a',
    flowers: [brick, white, '#f2c14e'],
    houses: [[brick, white], [white, navy], ['#d9c7a8', teal], ['#8f3129', white]],
    billboard: navy,
    tower: teal,
    road: '#4d5666',
    kerb: white,
    marking: '#f2c14e',
  },

  // The harbour round a service area, laid out as scenery's `verges` are:
  // stone paving to the quay, the road in and out through rocky headlands,
  // the sea with its boats, pier and lighthouse behind the lanes, and the
  // near side's warehouses, containers, crates and nets.
  verges(theme=$.theme, west=-44)::
    local x0 = west + 19;
    local span = 20 - x0;
    local q = $.quayZ;
    local sy = $.seaY;
    local road(name, from, to) = sc.road(name, from, to, tarmac=theme.road, kerb=theme.kerb, marking=theme.marking);
    [
      // The land stops at the quay; the sea reaches to the far shore.
      p.box('Ground', [400, 1.2, 216], theme.grass, position=[0, -0.6, q + 108], radius=0, castShadows=false),
      $.sea('Sea', -200, 200, -96, q - 0.8),
      $.farShore('FarShore', west - 80, 110, -96),
      // A deck of planks along X under the stations, its seams darker.
      p.box('Apron', [span + 10, 0.04, 30.4], theme.yard, position=[(x0 + 20) / 2, 0.005, 1.5], radius=0, castShadows=false),
    ] + [
      p.box('Seam' + i, [span + 10, 0.045, 0.08], '#8a6440', position=[(x0 + 20) / 2, 0.006, -13.3 + i * 1.2], radius=0, castShadows=false)
      for i in std.range(0, 25)
    ] + [
      road('RoadIn', 18, 44),
      road('RoadOut', west - 16, x0),
      sc.tunnel('TunnelIn', 29, -1, theme),
      sc.tunnel('TunnelOut', west, 1, theme),
      $.quay('Quay', west - 60, 80),
      // The pier by the gate: planks on piles, a crane and containers on it.
      s.object('Pier', position=[24, 0, q - 9], children=[
        p.box('Deck', [12, 0.3, 18], '#b98a5a', position=[0, -0.15, 0], radius=0.05),
        p.box('Edge', [12.2, 0.2, 0.3], '#8a5a3b', position=[0, 0.05, -9], radius=0.05),
      ] + [
        p.cylinder('Pile' + i, 0.25, 1.4, '#5a4636', position=[(if i % 2 == 0 then -5.8 else 5.8), -0.7, -8 + std.floor(i / 2) * 4], segments=10)
        for i in std.range(0, 9)
      ]),
      $.crane('Crane', [25, 0, q - 5]),
      $.containerStack('PierStackA', [21, 0, q - 13], [navy, brick], rows=2, yaw=90),
      $.containerStack('PierStackB', [27.5, 0, q - 14], [teal, white], rows=1, yaw=90),
      $.bollard('PierBollardA', [18.6, 0, q - 17]),
      $.bollard('PierBollardB', [29.4, 0, q - 17]),
      // The breakwater and its lighthouse, off the stations.
      p.box('Breakwater', [60, 1.4, 5], '#9a9ea8', position=[-40, sy - 0.3, -52], radius=0.6),
      $.lighthouse('Lighthouse', [-12, sy, -52]),
      $.lighthouse('LighthouseFar', [west - 40, sy, -60]),
      // Moored along the quay and out on the water.
      $.boat('BoatA', [8, sy, q - 3], hull=navy, length=7),
      $.boat('BoatB', [-18, sy, q - 3.2], hull=brick, cabin=white, length=6),
      $.boat('BoatC', [-47, sy, q - 3], hull=teal, stripe=navy, length=6.5),
      $.boat('BoatD', [-75, sy, q - 3.4], hull=white, stripe=brick, cabin='#f2c14e', length=5.5),
      $.boat('Trawler', [-30, sy, -38], hull=brick, stripe=white, length=9, yaw=-25),
      $.boat('Tug', [38, sy, -44], hull=navy, stripe='#f2c14e', cabin=white, length=6, yaw=160),
      $.sailboat('SailA', [-62, sy, -30], yaw=20),
      $.sailboat('SailB', [5, sy, -62], sail='#f2c14e', yaw=-30),
      $.sailboat('SailC', [west - 25, sy, -42], hull=navy, yaw=200),
      $.sailboat('SailD', [60, sy, -70], yaw=10),
    ] + [
      $.buoy('Buoy' + i, [west + 4 + i * 14, sy, -26 - (i % 3) * 5], [brick, '#4fae4e', '#f2c14e'][i % 3])
      for i in std.range(0, std.floor((span + 20) / 14))
    ] + [
      $.perch('Perch' + i, [x0 + 9 + i * 16, sy, q - 1.4 - (i % 2) * 0.4], 1.6 + (i % 2) * 0.4, yaw=(i * 70) % 360)
      for i in std.range(0, std.floor(span / 16))
    ] + [
      // Along the quay on the far side of the lanes.
      $.bollard('Bollard' + i, [x0 + 2 + i * 6, 0, q + 0.5])
      for i in std.range(0, std.floor(span / 6))
    ] + [
      p.lamp('LampFar' + i, [x0 + 6 + i * 16, 0, -13.5]) + { rotation: { euler: [0, 180, 0] } }
      for i in std.range(0, std.floor(span / 16))
    ] + [
      $.gull('GullQuay' + i, [x0 + 14 + i * 24, 0.7, q + 0.5], yaw=(i * 130) % 360)
      for i in std.range(0, std.floor(span / 24))
    ] + [
      // The near side: lamps by the road, then crates, nets and bollards,
      // then containers and the warehouses behind.
      p.lamp('LampNear' + i, [x0 + 6 + i * 16, 0, 13])
      for i in std.range(0, std.floor(span / 16))
    ] + [
      $.crate('Crate' + i, [x0 + 3 + i * 8, 0, 14.8 + (i % 2) * 0.5], 0.7 + (i % 3) * 0.15, yaw=(i * 23) % 40)
      for i in std.range(0, std.floor(span / 8))
    ] + [
      $.crate('CrateTop' + i, [x0 + 3.2 + i * 24, 0.8, 14.9], 0.6, color='#c9a06b', yaw=15)
      for i in std.range(0, std.floor(span / 24))
    ] + [
      $.net('Net' + i, [x0 + 7 + i * 16, 0, 15.2])
      for i in std.range(0, std.floor(span / 16))
    ] + [
      $.bollard('BollardNear' + i, [x0 + 11 + i * 16, 0, 14.5], color=brick)
      for i in std.range(0, std.floor(span / 16))
    ] + [
      $.containerStack('Stack' + i,
                       [x0 + 8 + i * 22, 0, 19.5 + (i % 2) * 1.5],
                       [[brick, navy], [teal, white], ['#f2c14e', brick], [navy, teal]][i % 4],
                       rows=1 + (i % 2))
      for i in std.range(0, std.floor(span / 22))
    ] + [
      $.warehouse('Warehouse' + i,
                  [x0 + 18 + i * 22, 0, 27],
                  wall=[brick, white, '#8f3129', '#d9c7a8'][i % 4],
                  roof=['#5a6b82', navy, '#5a6b82', teal][i % 4],
                  door=[teal, brick, white, navy][i % 4],
                  size=[12, 5 + (i % 2), 7],
                  yaw=180)
      for i in std.range(0, std.floor(span / 22))
    ] + [
      // By the gate, in the first view of the world.
      $.crate('GateCrateA', [4, 0, 11.6], 0.9),
      $.crate('GateCrateB', [4.9, 0, 11.9], 0.7, color='#c9a06b', yaw=20),
      $.crate('GateCrateC', [4.3, 0.9, 11.7], 0.6, yaw=-10),
      $.net('GateNet', [10.5, 0, 11.2]),
      $.bollard('GateBollard', [13.5, 0, 10.8], color=brick),
      $.gull('GateGull', [13.5, 0.66, 10.8], yaw=200),
      sc.sign('SignIn', [21.5, 0, 4.4], color=navy),
      sc.sign('SignOut', [west + 12, 0, 4.2], color=teal),
      $.warehouse('WarehouseIn', [30, 0, 19], wall=brick, door=white, size=[10, 5.5, 7], yaw=180),
      $.containerStack('StackIn', [22, 0, 16.5], [teal, navy], rows=2, yaw=90),
      // Far off on the land side, so that tall screens end in hills.
    ] + [
      sc.hill('HillBack' + i, [west - 40 + i * 34, 0, 48 + (i % 2) * 8], 22 + (i % 3) * 4, 6 + (i % 2) * 3, ['#7fa37a', '#8aae84', '#6f9470'][i % 3])
      for i in std.range(0, std.floor((span + 120) / 34))
    ] + [
      $.warehouse('ShedBack' + i, [west - 20 + i * 26, 0, 37 + (i % 2) * 3], wall=[white, brick, '#d9c7a8'][i % 3], roof=[navy, '#5a6b82', teal][i % 3], size=[14, 6, 8], yaw=180)
      for i in std.range(0, std.floor((span + 60) / 26))
    ],
}
