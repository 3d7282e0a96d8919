// Night city's lane looks, the looks on sale and its workers' looks: bright floors in neon pink, cyan and amber under
// glowing tubes, so that the lanes read first on the dark street.
local ch = import 'characters.libsonnet';
local l = import 'lanes.libsonnet';
local pi = import 'pictures.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local w = import 'world.libsonnet';

{
  colors:: {
    pink: '#ff3fa4',
    cyan: '#3ff0ff',
    amber: '#ffb53f',
    violet: '#8a5cff',
    navy: '#1c1f3f',
    white: '#f4f1ff',
  },

  // Glowing tubes under a canopy's side beams, in the canopy's frame.
  neonTubes(color)::
    [
      p.box('Tube' + side, [6.4, 0.1, 0.1], color, position=[0, 3.08, z], radius=0.04, castShadows=false, material='Glow')
      for side in ['L', 'R']
      for z in [(if side == 'L' then -2.75 else 2.75)]
    ],

  // Bulbs strung along both sides of a lane, lit.
  bulbs(colors)::
    [
      p.sphere('Bulb' + i, 0.11, colors[i % std.length(colors)], position=[-3.2 + (i % 8) * 0.9, 2.5, (if i < 8 then 2.9 else -2.9)], segments=8, material='Glow')
      for i in std.range(0, 15)
    ],

  // The gate: a booth-side row of bulbs over the stop line.
  local gateBulbs = [
    p.sphere('GateBulb' + i, 0.12, [$.colors.amber, $.colors.pink, $.colors.cyan][i % 3], position=[-3 + i * 0.75, 0.12, 2.75], segments=8, material='Glow')
    for i in std.range(0, 8)
  ],

  lanes:: {
    gate: w.look('#6a5ce0', trim='#ffd84d', stripe='#ffd84d', wall='#3a2f80', props=l.gateDressing + gateBulbs),
    vip: l.meadow.vip,
    main: w.look('#2fb8d6',
                 trim='#ffffff',
                 wall='#1f6f9a',
                 props=[l.canopy('#3a2f80', $.colors.cyan, l.bubbles + $.neonTubes($.colors.cyan))] + l.chevrons('#ffffff')),
    top: w.look('#e9559f',
                trim='#ffffff',
                stripe='#ffffff',
                wall='#a52b70',
                props=l.chevrons('#ffffff') + $.bulbs([$.colors.amber, $.colors.white])),
    bottom: w.look('#f2a84a',
                   trim='#ffffff',
                   stripe='#ffffff',
                   wall='#b86a1c',
                   props=l.chevrons('#ffffff') + $.bulbs([$.colors.cyan, $.colors.white])),
  },

  // A station's main-lane look for another service, lit by tubes of `tube`.
  serviceLooks(frame, sign, tube, tops=[]):: l.serviceLooks($.lanes, frame, sign, tops + $.neonTubes(tube)),

  // The looks on sale, as lanes.libsonnet's meadowSkins.
  skins:: {
    main: [
      { floor: '#3fc6e0', tile: '#2fb8d6', trim: '#ffffff', stripe: '#ffffff', wall: '#1f6f9a', frame: '#3a2f80', sign: '#3ff0ff', roof: ['#3ff0ff', '#3a2f80'] },
      { floor: '#8a6cf0', trim: '#ffffff', stripe: '#ffffff', wall: '#4d33a8', frame: '#4d33a8', sign: '#ff3fa4', roof: ['#ffffff', '#4d33a8'], flags: ['#ff3fa4', '#3ff0ff', '#ffffff'] },
    ],
    top: [
      { floor: '#f06aac', tile: '#e9559f', trim: '#ffffff', stripe: '#ffffff', wall: '#a52b70', frame: '#a52b70', sign: '#ffb53f', roof: ['#ffffff', '#a52b70'] },
      { floor: '#4fd6a8', trim: '#ffffff', stripe: '#ffffff', wall: '#1f8f70', frame: '#1f8f70', sign: '#ff3fa4', roof: ['#ffffff', '#1f8f70'], flags: ['#ff3fa4', '#ffffff', '#ffb53f'] },
    ],
    bottom: [
      { floor: '#f5b865', tile: '#f2a84a', trim: '#ffffff', stripe: '#ffffff', wall: '#b86a1c', frame: '#b86a1c', sign: '#3ff0ff', roof: ['#ffffff', '#b86a1c'] },
      { floor: '#6f9cf5', trim: '#ffffff', stripe: '#ffffff', wall: '#3358b8', frame: '#3358b8', sign: '#ffb53f', roof: ['#ffffff', '#3358b8'], flags: ['#ffb53f', '#ffffff', '#3ff0ff'] },
    ],
    deluxe: { floor: '#1a1030', trim: '#f2c14e', stripe: '#ff3fa4', wall: '#120a24', frame: '#f2c14e', sign: '#ff3fa4', roof: ['#f2c14e', '#120a24'] },
  },

  // The workers' looks: a night-shift jacket in violet with a cyan cap at
  // first; each level brighter, the deluxe look in black, pink and gold.
  workerLooks(base=ch.looks.worker):: {
    local gold = '#f2c14e',
    default: base { shirt: '#6a4cc0', trousers: '#1c1f3f', cap: '#3ff0ff', text: 'OWL' },
    levels: [
      [
        base { shirt: '#3ff0ff', trousers: '#1c1f3f', cap: '#ff3fa4', text: 'NEON' },
        base { shirt: '#ffb53f', trousers: '#3a2f80', cap: '#1c1f3f', hat: 'beanie', band: '#ff3fa4', text: 'GLOW' },
        base { shirt: '#1a1030', trousers: '#1a1030', cap: gold, hat: 'top', band: '#ff3fa4', badge: gold, text: 'STARLIT' },
      ],
      [
        base { shirt: '#ff3fa4', trousers: '#1c1f3f', cap: '#3ff0ff', hat: 'hard', vest: '#3ff0ff', band: '#ffffff', text: 'ARCADE' },
        base { shirt: '#4fd6a8', trousers: '#3a2f80', cap: '#ffb53f', hat: 'beanie', vest: '#ffb53f', band: '#ffffff', text: 'TAXI' },
        base { shirt: '#1a1030', trousers: '#1a1030', cap: gold, hat: 'top', vest: '#ff3fa4', band: gold, badge: gold, glasses: true, text: 'DISCO' },
      ],
      [
        base { shirt: '#f4f1ff', trousers: '#4d33a8', cap: '#8a5cff', hat: 'hard', vest: '#8a5cff', band: '#3ff0ff', glasses: true, text: 'SKYLINE' },
        base { shirt: '#ffb53f', trousers: '#1c1f3f', cap: '#ff3fa4', hat: 'cap', vest: '#3ff0ff', band: '#ffffff', badge: '#ff3fa4', text: 'AVENUE' },
        base { shirt: '#1a1030', trousers: '#1a1030', cap: gold, hat: 'crown', vest: gold, band: '#ff3fa4', badge: '#3ff0ff', glasses: true, text: 'LEGEND' },
      ],
    ],
  },
  // A worker's looks, with the card pictures of content/pictures/NightCity.jsonnet.
  workerSkins(id):: ch.workerSkins(id, $.workerLooks(), overview=pi.workerIcons('NightCity')),

  // What marks the stations that Night city lights up: the shared props
  // of each trade with a neon ring round the totem's board.
  local ring(color) = s.object('Neon', position=[l.totemAt[0], 4.2, l.totemAt[2]], children=[
    p.box('Top', [2.8, 0.1, 0.1], color, position=[0, 0.85, 0.22], radius=0.04, castShadows=false, material='Glow'),
    p.box('Bottom', [2.8, 0.1, 0.1], color, position=[0, -0.85, 0.22], radius=0.04, castShadows=false, material='Glow'),
    p.box('Left', [0.1, 1.8, 0.1], color, position=[-1.4, 0, 0.22], radius=0.04, castShadows=false, material='Glow'),
    p.box('Right', [0.1, 1.8, 0.1], color, position=[1.4, 0, 0.22], radius=0.04, castShadows=false, material='Glow'),
  ]),
  washProps:: l.washProps + [ring($.colors.cyan)],
  repairProps:: l.repairProps + [ring($.colors.violet)],
  tireChangeProps:: l.tireChangeProps + [ring($.colors.amber)],
  fuelProps:: l.fuelProps + [ring($.colors.pink)],
}
