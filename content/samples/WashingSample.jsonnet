// One washing lane at work: dirty cars drive in one after another and park
// over the puddle. The lane's worker soaps each with the sponge from the
// bench behind it and rinses it with the water gun on its hose; the player,
// beside the worker's seat, can take either tool with the stick and share
// the work.
local ch = import 'characters.libsonnet';
local p = import 'props.libsonnet';
local sc = import 'scenery.libsonnet';
local ss = import 'service_sample.libsonnet';
local wa = import 'washing.libsonnet';
local ref(id) = { '$ref': id };

ss.scene(
  station={
    name: 'Washing',
    type: 'Garage.WashingStation',
    title: 'Washing',
    fields: { _waterMesh: [ref('washPuddle')] },
  },
  lane={
    id: 'washLane',
    color: '#8fbfd8',
    name: 'WashingSample_Lane',
    benches: ['spongeBench', 'jetBench'],
    children: [
      wa.puddle('washPuddle'),
      wa.spongeBench([-2.2, 0, -5]),
      wa.waterJetBench([2.8, 0, -6.2]),
    ],
    // It reaches back over both benches and out to the seat.
    volume: { size: [14.4, 2, 11.2], center: [0.6, 1, -2.2] },
  },
  camera={ position: [1.8, 21, 11], pitch: 60 },
  yard=p.box('Yard', [14, 0.04, 11], '#a9a398', position=[0, 0.02, -1.2], radius=0.02, castShadows=false),
  // The worker's seat by the lane's entry, off every walk between the
  // benches and the car, and the player beside it.
  seat={
    name: 'WasherSeat',
    id: 'washerSeat',
    position: [6.3, 0, -2.6],
    prop: p.box('Crate', [0.5, 0.5, 0.5], '#c98b5a', position=[0.75, 0.25, -0.35], radius=0.06),
  },
  cast=[
    wa.worker('Washer', 'washer', [6.3, 0, -2.6], 'washerSeat', 'washLane'),
    ch.player(position=[6.3, 0, -4.2],
              extraStates=wa.washingStates('player', 'playerFollower'),
              controllerFields={ _painter: ref('playerBrush') },
              modelChildren=wa.washingKit('player'),
              children=wa.followers('playerFollower')) + { rotation: { euler: [0, -90, 0] } },
  ],
  cars={ template: 'CarCompact', requests: ['CarRequest'] },
  // Verges.
  scenery=[
    sc.house('Shed', [0, 0, -10], size=[6, 2.8, 3]),
    p.tree('TreeA', [-8, 0, -7], 2.8),
    p.tree('TreeB', [8.5, 0, -6.5], 3.1),
    p.tree('TreeC', [-5.2, 0, 6.6], 2.4),
    p.tree('TreeD', [5.6, 0, 7.4], 2.6),
    p.tree('TreeE', [0.6, 0, 9.2], 2.2),
    sc.bush('BushC', [-2.2, 0, 6.4], 0.6),
    sc.bush('BushD', [2.8, 0, 6.2]),
    sc.flowers('FlowersB', [-0.6, 0, 6.8]),
    sc.bush('BushA', [-5.5, 0, -7.5]),
    sc.bush('BushB', [5.2, 0, -7.8], 0.5),
    sc.flowers('Flowers', [4, 0, -8.5]),
    p.lamp('Lamp', [-6.2, 0, 4.2]),
  ],
)
