// One tire change lane at work: cars on a broken tire drive in one after
// another and park on the lift, which raises them. The lane's worker takes
// the broken tire off at the near wheel, throws it in the bin, fetches a
// new one from the rack and puts it on; the lift lowers the car and it
// leaves. The player, beside the worker's seat, can do any step by touch.
local ch = import 'characters.libsonnet';
local p = import 'props.libsonnet';
local sc = import 'scenery.libsonnet';
local ss = import 'service_sample.libsonnet';
local tc = import 'tire_change.libsonnet';

local lane = 'tcLane';
local served = tc.service().lane(lane);

ss.scene(
  station={ name: 'TireChange', type: 'Garage.TireChangeStation', title: 'TireChange' },
  lane={
    id: lane,
    color: '#e8c36a',
    name: 'TireChangeSample_Lane',
    benches: served.benches,
    children: served.children,
    // It reaches out over the rack, the bin and the seat.
    volume: { size: [15, 2, 10], center: [0.6, 1, 1.2] },
  },
  camera={ position: [0.6, 11.5, 12.5], pitch: 42 },
  yard=p.box('Yard', [14, 0.04, 10], '#a9a398', position=[0, 0.02, 1], radius=0.02, castShadows=false),
  // The worker's seat by the lane's entry, clear of the rack and the wheels,
  // and the player beside it.
  seat={
    name: 'ChangerSeat',
    id: 'changerSeat',
    position: [5.4, 0, 4.2],
    prop: p.box('Crate', [0.5, 0.5, 0.5], '#c98b5a', position=[0.75, 0.25, 0.35], radius=0.06),
  },
  cast=[
    tc.worker('Changer', 'changer', [5.4, 0, 4.2], 'changerSeat', lane, lane + 'Tires', lane + 'Bin', lane + 'TireWait'),
    ch.player(position=[3.4, 0, 5.2]) + { rotation: { euler: [0, -90, 0] } },
  ],
  cars={ template: 'CarSedanOnLift', requests: ['TireChangeFront', 'TireChangeRear'] },
  // Verges.
  scenery=[
    sc.house('Shed', [0, 0, -8], size=[7, 2.8, 3]),
    p.tree('TreeA', [-8, 0, -6], 2.8),
    p.tree('TreeB', [8.5, 0, -5.5], 3.1),
    p.tree('TreeC', [-7.5, 0, 7.6], 2.4),
    p.tree('TreeD', [8.6, 0, 8.4], 2.6),
    sc.bush('BushA', [-5.5, 0, -6.5], 0.6),
    sc.bush('BushB', [5.2, 0, -6.8], 0.5),
    sc.flowers('Flowers', [3.2, 0, 7.4]),
    p.lamp('Lamp', [-6.2, 0, 5.2]),
  ],
)
