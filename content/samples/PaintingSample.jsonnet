// One painting lane at work: cars that want a coat of blue drive in one
// after another and park between the gun stand and the paint buckets. The
// lane's worker takes the gun, dips it in the bucket of the asked colour
// and sprays the car all round; the player, beside the worker's seat, can
// take the gun with the stick and do it himself.
local ch = import 'characters.libsonnet';
local pa = import 'painting.libsonnet';
local p = import 'props.libsonnet';
local sc = import 'scenery.libsonnet';
local ss = import 'service_sample.libsonnet';
local ref(id) = { '$ref': id };

local service = pa.service();
local lane = service.lane('paintLane');

ss.scene(
  station={
    name: 'Painting',
    type: service.type,
    title: 'Painting',
    fields: service.fields(['paintLane']),
  },
  lane={
    id: 'paintLane',
    color: '#e8b9a8',
    name: 'PaintingSample_Lane',
    benches: lane.benches,
    children: lane.children,
    // It reaches over every bench and out to the seat.
    volume: { size: [14.6, 2, 7.6], center: [0.7, 1, 0] },
  },
  camera={ position: [1.2, 16.5, 10.6], pitch: 58 },
  yard=p.box('Yard', [15, 0.04, 8.4], '#b7b0a4', position=[0.6, 0.02, 0], radius=0.02, castShadows=false),
  // The worker's seat past the gun stand, off every walk between the
  // benches and the car, and the player by the lane's near side.
  seat={
    name: 'PainterSeat',
    id: 'painterSeat',
    position: [5.4, 0, 3.4],
    prop: p.cylinder('Stool', 0.3, 0.45, '#c98b5a', position=[0.75, 0.22, 0.3], segments=14),
  },
  cast=[
    pa.worker('Painter', 'painter', [5.4, 0, 3.4], 'painterSeat', 'paintLane', gun='paintLaneGun', buckets=lane.benches[1:]),
    ch.player(position=[2.4, 0, 2.9],
              extraStates=pa.paintingStates('player', 'playerFollower'),
              controllerFields={ _painter: ref('playerBrush') },
              modelChildren=pa.paintingKit('player'),
              children=pa.followers('playerFollower')) + { rotation: { euler: [0, 180, 0] } },
    // The station's first visit: gun, bucket, car.
    pa.tutorial('PaintingSampleTutorial', 'paintLane'),
  ],
  cars={ template: 'CarCompact', requests: ['PaintingSampleRequest'] },
  // The station's props and the verges.
  scenery=[
    pa.props([-2.5, 0, -6.5]),
    sc.house('Shed', [4, 0, -10], size=[6, 2.8, 3]),
    p.tree('TreeA', [-8, 0, -7], 2.8),
    p.tree('TreeB', [9.5, 0, -6.5], 3.1),
    p.tree('TreeC', [-5.2, 0, 6.6], 2.4),
    p.tree('TreeD', [5.6, 0, 7.4], 2.6),
    sc.bush('BushC', [-2.2, 0, 6.4], 0.6),
    sc.bush('BushD', [2.8, 0, 6.2]),
    sc.flowers('FlowersB', [-0.6, 0, 6.8]),
    sc.bush('BushA', [-6.5, 0, -8.5]),
    p.lamp('Lamp', [-7.2, 0, 4.2]),
  ],
)
