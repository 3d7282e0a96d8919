// Harbour's lane looks, the looks on sale and its workers' looks: navy, sea teal, brick red, white and wood, with signal
// pennants, rope coils and crates where Meadow has flowers. Laid out in the
// lane's frame as lanes.libsonnet's are.
local ch = import 'characters.libsonnet';
local l = import 'lanes.libsonnet';
local pi = import 'pictures.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local w = import 'world.libsonnet';

local navy = '#23395b';
local teal = '#2a9d9f';
local brick = '#b8433a';
local white = '#f5f3ee';
local wood = '#b98a5a';

// Signal pennants: red, white, navy and yellow.
local pennants = [brick, white, navy, '#f2c14e'];

{
  colors:: { navy: navy, teal: teal, brick: brick, white: white, wood: wood },

  // A coil of mooring rope and a small crate at each corner of the lane,
  // where planters stand on Meadow's lanes.
  ropeCoils(crate=wood)::
    [
      s.object('Coil' + i, position=[[3.3, 0, 2.6], [3.3, 0, -2.6], [-3.3, 0, 2.6], [-3.3, 0, -2.6]][i], children=[
        p.mesh('RopeLow', 'Torus', { radius: 0.3, tubeRadius: 0.09, segments: 16, color: '#e8d7a8' }, [0.15, 0.09, 0]),
        p.mesh('RopeHigh', 'Torus', { radius: 0.24, tubeRadius: 0.08, segments: 16, color: '#d9c48a' }, [0.15, 0.25, 0]),
        p.box('Crate', [0.42, 0.42, 0.42], crate, position=[-0.32, 0.21, 0], radius=0.04),
        p.box('CrateBand', [0.44, 0.08, 0.44], '#8a5a3b', position=[-0.32, 0.3, 0], radius=0.02),
      ])
      for i in std.range(0, 3)
    ],

  // A red and white life ring hung on each entry post of a canopy.
  lifeRings::
    [
      s.object('LifeRing' + i, position=[3.6, 1.7, (if i == 0 then 2.75 else -2.75)], children=[
        p.mesh('Ring', 'Torus', { radius: 0.3, tubeRadius: 0.09, segments: 18, color: brick }, [0, 0, 0], rotation=[0, 0, 90]),
      ] + [
        p.box('Band' + k, [0.2, 0.2, 0.2], white, position=[0, 0.3 * std.sin(k * 1.5708 + 0.7854), 0.3 * std.cos(k * 1.5708 + 0.7854)], radius=0.05)
        for k in std.range(0, 3)
      ])
      for i in [0, 1]
    ],

  // The default lane looks: a wooden deck at the gate, a navy washing
  // lane, a teal top lane with pennants and a brick bottom lane with coils.
  looks:: {
    gate: w.look('#c49a66', trim=white, wall=white, props=l.gateDressing),
    vip: l.meadow.vip,
    main: w.look('#33608f', trim=white, wall=navy, props=[l.canopy(navy, brick, l.bubbles)] + l.chevrons(white)),
    top: w.look('#3aa6a3',
                trim=white,
                stripe=white,
                wall='#1f7f80',
                props=l.chevrons(white) + l.flagLine(-2.6, pennants)),
    bottom: w.look('#c0574a',
                   trim=white,
                   stripe=white,
                   wall='#8f3129',
                   props=l.chevrons(white) + $.ropeCoils()),
  },

  // A station's main-lane look for another service, as lanes.serviceLooks,
  // with life rings at the entry.
  serviceLooks(frame, sign, tops=[]):: $.looks {
    main: $.looks.main { props: [l.canopy(frame, sign, tops)] + l.chevrons(white) + $.lifeRings },
  },

  // The palette of the looks on sale, as lanes.meadowSkins.
  skins:: {
    main: [
      { floor: '#3f6f9e', tile: '#33608f', trim: white, stripe: white, wall: navy, frame: navy, sign: brick, roof: [white, navy] },
      { floor: '#e9e4d6', trim: navy, stripe: navy, wall: '#4a6fb0', frame: '#4a6fb0', sign: '#f2c14e', roof: [white, '#4a6fb0'], flags: pennants },
    ],
    top: [
      { floor: '#4fb5b1', tile: '#3aa6a3', trim: white, stripe: white, wall: '#1f7f80', frame: '#1f7f80', sign: brick, roof: [white, teal] },
      { floor: '#d7b98c', trim: white, stripe: navy, wall: '#8a5a3b', frame: '#8a5a3b', sign: teal, roof: [white, '#8a5a3b'], flags: [teal, white, brick] },
    ],
    bottom: [
      { floor: '#cc6a5c', tile: '#c0574a', trim: white, stripe: white, wall: '#8f3129', frame: '#8f3129', sign: navy, roof: [white, brick] },
      { floor: '#8fb7d9', trim: white, stripe: white, wall: '#3d7fb0', frame: '#3d7fb0', sign: '#f2c14e', roof: [white, '#3d7fb0'], flags: ['#f2c14e', white, brick] },
    ],
    deluxe: { floor: '#1b2a44', trim: '#f2c14e', stripe: '#ffd84d', wall: '#121d31', frame: '#f2c14e', sign: teal, roof: ['#f2c14e', '#121d31'] },
  },

  // The workers: a deckhand in a navy jumper and a red beanie at first;
  // sailors, dockers and skippers after, and gold-braided officers for
  // the deluxe looks.
  workerLooks(base=ch.looks.worker):: {
    local gold = '#f2c14e',
    local deck = base { shirt: navy, trousers: '#3b4f6b', cap: brick, hat: 'beanie', band: white },
    default: deck { text: 'DECKHAND' },
    levels: [
      [
        deck { shirt: white, trousers: navy, cap: white, hat: 'cap', band: brick, text: 'SAILOR' },
        deck { shirt: '#4a6fb0', cap: '#ff8a3d', hat: 'hard', vest: '#ff8a3d', band: white, text: 'DOCKER' },
        deck { shirt: navy, trousers: navy, cap: white, hat: 'cap', band: gold, badge: gold, text: 'CAPTAIN' },
      ],
      [
        deck { shirt: teal, cap: navy, hat: 'beanie', band: white, text: 'BOSUN' },
        deck { shirt: '#f2c14e', trousers: navy, cap: '#f2c14e', hat: 'hard', vest: '#f2c14e', band: navy, text: 'OILSKIN' },
        deck { shirt: navy, trousers: white, cap: navy, hat: 'top', vest: gold, band: gold, badge: gold, text: 'ADMIRAL' },
      ],
      [
        deck { shirt: white, trousers: teal, cap: white, hat: 'hard', vest: teal, band: brick, glasses: true, text: 'PILOT' },
        deck { shirt: brick, trousers: navy, cap: white, hat: 'beanie', vest: wood, band: brick, text: 'SKIPPER' },
        deck { shirt: navy, trousers: navy, cap: gold, hat: 'crown', vest: gold, band: teal, badge: brick, glasses: true, text: 'COMMODORE' },
      ],
    ],
  },

  // A worker's looks, for sa.scene and the stations' workers, with the
  // card pictures of content/pictures/Harbour.jsonnet.
  workerSkins(id):: ch.workerSkins(id, $.workerLooks(), overview=pi.workerIcons('Harbour')),
}
