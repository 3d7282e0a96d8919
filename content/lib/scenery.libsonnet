// Roadside scenery: roads with kerbs and markings, and what stands on the
// verges. Every piece stands on the ground (height 0) at its position; a
// road runs along world X.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

local c = p.palette;

{
  // A straight road from x = `from` to x = `to` at depth z, with kerbs on
  // both sides and dashes down the middle.
  road(name, from, to, z=0, width=5.2, dashes=true, kerbs=true)::
    local length = to - from;
    local mid = (from + to) / 2;
    local dashCount = std.floor(length / 3.5);
    s.object(name, position=[mid, 0, z], children=[
                                                  p.mesh('Tarmac',
                                                         'Road',
                                                         { points: [[-length / 2, 0.01, 0], [length / 2, 0.01, 0]], width: width, color: c.road },
                                                         castShadows=false),
                                                ] + (if kerbs then [
                                                       p.box('KerbNear', [length, 0.18, 0.3], c.kerb, position=[0, 0.09, width / 2 + 0.15], radius=0.04),
                                                       p.box('KerbFar', [length, 0.18, 0.3], c.kerb, position=[0, 0.09, -width / 2 - 0.15], radius=0.04),
                                                     ] else [])
                                                + (if dashes then [
                                                     s.object('Markings', children=[
                                                       p.box('Dash' + i,
                                                             [1.6, 0.02, 0.16],
                                                             c.marking,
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
}
