// The guide of a first visit at rest: the arrow bobbing over a bench and
// the ground line running to it from where the player stands.
local gu = import 'guides.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local c = p.palette;

local bench = [1.4, 0, -1.5];
local player = [-1.2, 0, 3];

s.scene([
  s.object('Camera', position=[0, 11, 9.5], components=[
    { type: 'Engine.Camera', fields: { fieldOfView: 45, clearMode: 'Skybox', farClip: 200 } },
  ]) + { rotation: { euler: [45, 180, 0] } },
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
  ]) + { rotation: { euler: [50, 150, 0] } },
  p.box('Grass', [60, 0.2, 60], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
  p.box('Bench', [1.6, 0.9, 0.8], '#4f8fd9', position=[bench[0], 0.45, bench[2] - 0.9]),
  p.box('Marker', [1.8, 0.04, 1.8], gu.colors.marker, position=[bench[0], 0.02, bench[2]], castShadows=false),
  s.object('Player', position=player, children=[
    p.cylinder('Body', 0.35, 1.2, c.shirt, position=[0, 0.6, 0]),
    p.sphere('Head', 0.3, c.skin, position=[0, 1.5, 0]),
  ]),
  s.object('Guide', children=[
    gu.arrow('Arrow', 'sampleArrow') + { position: bench, scale: [1, 1, 1] },
    gu.line('Line', 'sampleLine') + {
      components: [
        super.components[0] { fields+: { positions: [
          [player[0], 0.2, player[2]],
          [bench[0], 0.2, bench[2]],
        ] } },
      ],
    },
  ]),
])
