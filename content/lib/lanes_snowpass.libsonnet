// Snow pass's lane looks and worker looks: ice blue, pine red and warm wood
// under a dusting of snow, built from the shared pieces of lanes.libsonnet.
// All of a lane's pieces are in the lane's frame, as there.
local ch = import 'characters.libsonnet';
local l = import 'lanes.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local w = import 'world.libsonnet';

local snow = '#f6f9fc';

{
  // Snow lying along a canopy's two side beams and its entry beam.
  snowBeams::
    [
      p.box('SnowL', [7.1, 0.16, 0.44], snow, position=[0, 3.5, -2.75], radius=0.08),
      p.box('SnowR', [7.1, 0.16, 0.44], snow, position=[0, 3.5, 2.75], radius=0.08),
      p.box('SnowIn', [0.44, 0.16, 5.9], snow, position=[3.4, 3.6, 0], radius=0.08),
    ],

  // A small pine in a wooden tub at each corner of the lane, snow on its tiers.
  pineTubs(tub)::
    [
      s.object('PineTub' + i, position=[[3.3, 0, 2.6], [3.3, 0, -2.6], [-3.3, 0, 2.6], [-3.3, 0, -2.6]][i], children=[
        p.box('Tub', [0.7, 0.45, 0.7], tub, position=[0, 0.23, 0], radius=0.08),
        p.box('Hoop', [0.74, 0.08, 0.74], '#5a3b2a', position=[0, 0.3, 0], radius=0.03),
        p.cone('Low', 0.4, 0.7, '#2f6b4f', position=[0, 0.8, 0]),
        p.cone('LowSnow', 0.24, 0.3, snow, position=[0, 1.05, 0]),
        p.cone('High', 0.28, 0.55, '#3a7d5a', position=[0, 1.25, 0]),
        p.cone('HighSnow', 0.15, 0.22, snow, position=[0, 1.46, 0]),
      ])
      for i in std.range(0, 3)
    ],

  // The lane looks of Snow pass: gate, VIP, a station's main and side lanes.
  snowpass:: {
    gate: w.look('#a9cde3', trim='#ffffff', wall='#f4f8fb', props=l.gateDressing),
    vip: l.meadow.vip,
    main: w.look('#7fb8dc',
                 trim='#ffffff',
                 wall='#3f79a8',
                 props=[l.canopy('#9a6a42', '#d9534f', l.bubbles + $.snowBeams)] + l.chevrons('#ffffff')),
    top: w.look('#d9605a',
                trim='#ffffff',
                stripe='#ffffff',
                wall='#a8383a',
                props=l.chevrons('#ffffff') + l.flagLine(-2.6, ['#ffffff', '#7fb8dc', '#2f6b4f'])),
    bottom: w.look('#d8a877',
                   trim='#ffffff',
                   stripe='#ffffff',
                   wall='#8a5a3b',
                   props=l.chevrons('#ffffff') + $.pineTubs('#9a6a42')),
  },

  // A station's main-lane look for another service, its canopy snowed on.
  serviceLooks(frame, sign, tops=[]):: l.serviceLooks($.snowpass, frame, sign, tops + $.snowBeams),

  // Snow pass's palette for the looks on sale, as lanes.libsonnet's meadowSkins.
  snowpassSkins:: {
    main: [
      { floor: '#8fc4e4', tile: '#6fa9d2', trim: '#ffffff', stripe: '#ffffff', wall: '#3f79a8', frame: '#3f79a8', sign: '#d9534f', roof: ['#ffffff', '#3f79a8'] },
      { floor: '#e7eef4', trim: '#d9534f', stripe: '#d9534f', wall: '#9a6a42', frame: '#9a6a42', sign: '#2f6b4f', roof: ['#ffffff', '#d9534f'], flags: ['#d9534f', '#ffffff', '#2f6b4f'] },
    ],
    top: [
      { floor: '#e27a70', tile: '#c9504a', trim: '#ffffff', stripe: '#ffffff', wall: '#a8383a', frame: '#a8383a', sign: '#7fb8dc', roof: ['#ffffff', '#a8383a'] },
      { floor: '#5c9b7a', trim: '#ffffff', stripe: '#ffffff', wall: '#2f6b4f', frame: '#2f6b4f', sign: '#ffd84d', roof: ['#ffffff', '#2f6b4f'], flags: ['#ffd84d', '#ffffff', '#d9534f'] },
    ],
    bottom: [
      { floor: '#e0b88a', tile: '#c99560', trim: '#ffffff', stripe: '#ffffff', wall: '#8a5a3b', frame: '#8a5a3b', sign: '#d9534f', roof: ['#ffffff', '#8a5a3b'] },
      { floor: '#b7a6de', trim: '#ffffff', stripe: '#ffffff', wall: '#6a58a8', frame: '#6a58a8', sign: '#7fb8dc', roof: ['#ffffff', '#6a58a8'], flags: ['#7fb8dc', '#ffffff', '#ffd84d'] },
    ],
    deluxe: { floor: '#1f3550', trim: '#f2c14e', stripe: '#ffd84d', wall: '#142438', frame: '#f2c14e', sign: '#d9534f', roof: ['#f2c14e', '#142438'] },
  },

  // Snow pass's worker looks: a red parka and a white bobble hat at first;
  // each level wraps them up warmer, and the deluxe look wears gold.
  snowpassWorkerLooks(base=ch.looks.worker):: {
    local gold = '#f2c14e',
    local parka = base { shirt: '#d9534f', trousers: '#2f3a52', cap: '#ffffff', hat: 'beanie', band: '#d9534f' },
    default: parka { text: 'TRAINEE' },
    levels: [
      [
        parka { shirt: '#3f79a8', cap: '#d9534f', band: '#ffffff', text: 'FROSTY' },
        parka { shirt: '#2f6b4f', cap: '#ffffff', band: '#2f6b4f', vest: '#f6f9fc', text: 'ALPINE' },
        parka { shirt: '#142438', trousers: '#142438', cap: gold, hat: 'top', band: '#d9534f', badge: gold, text: 'SUMMIT' },
      ],
      [
        parka { shirt: '#f39c34', cap: '#f39c34', hat: 'hard', vest: '#3f79a8', band: '#ffffff', text: 'PLOUGH' },
        parka { shirt: '#7fb8dc', trousers: '#3f79a8', cap: '#ffffff', vest: '#d9534f', band: '#ffffff', glasses: true, text: 'SKIER' },
        parka { shirt: '#142438', trousers: '#142438', cap: gold, hat: 'top', vest: '#d9534f', band: gold, badge: gold, glasses: true, text: 'GLACIER' },
      ],
      [
        parka { shirt: '#ffffff', trousers: '#d9534f', cap: '#d9534f', hat: 'hard', vest: '#d9534f', band: '#ffffff', glasses: true, text: 'RANGER' },
        parka { shirt: '#9a6a42', trousers: '#2f3a52', cap: '#2f6b4f', vest: '#f6f9fc', band: '#2f6b4f', badge: '#d9534f', text: 'CHALET' },
        parka { shirt: '#3f79a8', trousers: '#142438', cap: gold, hat: 'crown', vest: gold, band: '#7fb8dc', badge: '#7fb8dc', glasses: true, text: 'ICE KING' },
      ],
    ],
  },
}
