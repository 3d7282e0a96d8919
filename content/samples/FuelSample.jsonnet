// One fuel lane at work: cars with empty tanks drive in one after another,
// asking for yellow, green and red fuel in turn, and park by the three
// pumps. The lane's worker takes the pump of each car's fuel and fills the
// tank; the player, beside the pumps, can take any gun with the stick and
// fill a car himself, holding the finger down and letting go in the gauge's
// gold zone.
local ch = import 'characters.libsonnet';
local fu = import 'fuel.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'scenery.libsonnet';
local ss = import 'service_sample.libsonnet';
local ref(id) = { '$ref': id };

local service = fu.service();
local lane = service.lane('fuelLane');

ss.scene(
  station={
    name: 'Fuel',
    type: service.type,
    title: 'Fuel',
    fields: { _firstTimeFuelToolBench: ref('fuelLanePumpRed') },
  },
  lane={
    id: 'fuelLane',
    color: '#f2c14e',
    name: 'FuelSample_Lane',
    benches: lane.benches,
    children: lane.children,
    // It reaches over the pumps and out to the seat.
    volume: { size: [12, 2, 9], center: [0.6, 1, 0.8] },
  },
  camera={ position: [1, 15, 10.4], pitch: 60 },
  yard=p.box('Forecourt', [13, 0.04, 9], '#a9a398', position=[0.6, 0.02, 0.8], radius=0.02, castShadows=false),
  // The worker's seat by the lane's entry, past the green pump, and the
  // player in front of the yellow one.
  seat={
    name: 'FuelerSeat',
    id: 'fuelerSeat',
    position: [4.8, 0, 1.6],
    prop: p.cylinder('Can', 0.22, 0.5, '#e84c3d', position=[0.75, 0.25, 0.3], segments=14),
  },
  cast=[
    fu.worker('Fueler', 'fueler', [4.8, 0, 1.6], 'fuelerSeat', 'fuelLane', lane.benches),
    ch.player(position=[0.9, 0, 5]) + { rotation: { euler: [0, 180, 0] } },
  ],
  cars={ template: 'CarCompact', requests: ['Fuel' + f + 'Request' for f in ['Yellow', 'Green', 'Red']] },
  scenery=[
    s.object('Props', position=[0.6, 0, 0.8], children=fu.props()),

    // Verges.
    sc.house('Kiosk', [0.5, 0, -9], size=[5, 2.6, 3]),
    p.tree('TreeA', [-8, 0, -7], 2.8),
    p.tree('TreeB', [8.5, 0, -6.5], 3.1),
    p.tree('TreeC', [-6.5, 0, 7.2], 2.4),
    p.tree('TreeD', [7.6, 0, 7.4], 2.6),
    sc.bush('BushA', [-5.5, 0, -7.5]),
    sc.bush('BushB', [5.2, 0, -7.8], 0.5),
    sc.bush('BushC', [-3.2, 0, 7.4], 0.6),
    sc.flowers('Flowers', [4, 0, -8.5]),
    sc.flowers('FlowersB', [3.4, 0, 7.6]),
    p.lamp('Lamp', [-6.2, 0, 4.2]),
  ],
)
