// One tire inflating lane at work: cars with two flat tires drive in one
// after another and park between the two pump benches. The lane's worker
// takes a pump, pumps the back tire and then the front one; the player,
// beside the worker's seat, can take the other pump with the stick, tap to
// pump a tire, and share the car with the worker.
local ch = import 'characters.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'scenery.libsonnet';
local ss = import 'service_sample.libsonnet';
local ti = import 'tire_inflating.libsonnet';

local served = ti.service().lane('tireLane');

ss.scene(
  station={
    name: 'Tires',
    type: 'Garage.TireInflatingStation',
    title: 'Tire inflating',
    children: [s.object('Props', children=ti.props(near=-6.8, far=-5.2))],
  },
  lane={
    id: 'tireLane',
    color: '#f2c14e',
    name: 'TireInflatingSample_Lane',
    benches: served.benches,
    children: served.children,
    // It reaches over both pump benches and out to the seat.
    volume: { size: [14, 2, 11], center: [0.4, 1, 0.8] },
  },
  // Low enough to see the serviced side of the parked car, its wheels and the pumps.
  camera={ position: [0.3, 8.2, 12], pitch: 31 },
  yard=p.box('Yard', [14, 0.04, 10], '#a9a398', position=[0, 0.02, 0.8], radius=0.02, castShadows=false),
  // The worker's seat by the lane's entry, off every walk between the
  // benches and the car, and the player beside it.
  seat={
    name: 'PumperSeat',
    id: 'pumperSeat',
    position: [5.6, 0, 4.4],
    prop: p.box('Crate', [0.5, 0.5, 0.5], '#c98b5a', position=[0.75, 0.25, -0.35], radius=0.06),
  },
  cast=[
    ti.worker('Pumper', 'pumper', [5.6, 0, 4.4], 'pumperSeat', 'tireLane', pumps=served.benches),
    ch.player(position=[3.6, 0, 4.6]) + { rotation: { euler: [0, 180, 0] } },
  ],
  cars={ template: 'TireSampleCar', requests: ['FlatTiresRequest'] },
  // Verges.
  scenery=[
    sc.house('Garage', [0, 0, -9], size=[7, 3, 3.4]),
    p.tree('TreeA', [-8, 0, -6], 2.8),
    p.tree('TreeB', [8.5, 0, -6.5], 3.1),
    p.tree('TreeC', [-7.5, 0, 8.6], 2.4),
    p.tree('TreeD', [9.6, 0, 9.4], 2.6),
    sc.bush('BushC', [-2.2, 0, 8.4], 0.6),
    sc.bush('BushD', [2.8, 0, 8.2]),
    sc.flowers('FlowersB', [-0.6, 0, 8.8]),
    sc.bush('BushA', [-5.5, 0, -7.5]),
    sc.flowers('Flowers', [4, 0, -8.5]),
    p.lamp('Lamp', [-9.2, 0, 4.2]),
  ],
)
