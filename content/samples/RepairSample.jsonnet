// One repair lane at work: cars with a dented door, trunk or hood drive in
// one after another and park between the part benches and the bin. The
// lane's worker takes each broken part off, bins it and fits a new one from
// the benches; the player, beside the worker's seat, can do any of it with
// the stick and share the work.
local ch = import 'characters.libsonnet';
local p = import 'props.libsonnet';
local re = import 'repair.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'scenery.libsonnet';
local ss = import 'service_sample.libsonnet';
local ref(id) = { '$ref': id };

local service = re.service();
local served = service.lane('repairLane');

ss.scene(
  station={
    name: 'Repairing',
    type: service.type,
    title: 'RepairingStation',
    fields: service.fields(['repairLane']),
  },
  lane={
    id: 'repairLane',
    color: '#d8b48f',
    name: 'RepairSample_Lane',
    benches: served.benches,
    children: served.children,
  },
  camera={ position: [0.4, 12, 11.5], pitch: 46 },
  yard=p.box('Yard', [14, 0.04, 10], '#a9a398', position=[0, 0.02, -0.6], radius=0.02, castShadows=false),
  // The worker's seat at the lane's entry past the trunk's bench, and the
  // player between the car's tail and the money.
  seat={
    name: 'MechanicSeat',
    id: 'mechanicSeat',
    position: [4.7, 0, -1.6],
    prop: p.box('Crate', [0.5, 0.5, 0.5], '#c98b5a', position=[0.75, 0.25, -0.35], radius=0.06),
  },
  cast=[
    re.worker('Mechanic',
              'mechanic',
              [4.7, 0, -1.6],
              'mechanicSeat',
              'repairLane',
              service.benchIds('repairLane'),
              service.binId('repairLane')),
    ch.player(position=[2.2, 0, 1.6]) + { rotation: { euler: [0, -90, 0] } },
    // The station's guided first visit, shown once per install.
    re.tutorial('RepairSampleTuto', {
      _player: ref('player'),
      _lane: ref('repairLane'),
      _toolBenches: [ref(b) for b in service.benchIds('repairLane')],
      _availabledBenches: [ref(b) for b in service.benchIds('repairLane')],
      _binBench: ref(service.binId('repairLane')),
    }),
  ],
  cars={
    template: 'RepairSampleCar',
    requests: ['RepairRequest', 'RepairRequestTrunk', 'RepairRequestAll', 'RepairRequestNone'],
  },
  // The station's props and the verges.
  scenery=[
    s.object('Props', position=[-1.2, 0, -6], children=re.props()),
    sc.house('Garage', [3.5, 0, -9.5], size=[6, 2.8, 3]),
    p.tree('TreeA', [-8, 0, -7], 2.8),
    p.tree('TreeB', [8.5, 0, -6.5], 3.1),
    p.tree('TreeC', [-5.2, 0, 6.6], 2.4),
    p.tree('TreeD', [5.6, 0, 7.4], 2.6),
    sc.bush('BushC', [-2.2, 0, 6.4], 0.6),
    sc.bush('BushD', [2.8, 0, 6.2]),
    sc.flowers('FlowersB', [-0.6, 0, 6.8]),
    sc.bush('BushA', [-5.5, 0, -7.5]),
    p.lamp('Lamp', [-6.2, 0, 4.2]),
  ],
)
