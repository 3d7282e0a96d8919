// Harbour: the third world, a working port on a sunny, breezy morning.
// Cars come out of a tunnel through the headland at +X, stop at the gate,
// cross the washing, repair, tire inflating and fuel stations along the
// quay and drive on at -X.
local fu = import 'fuel.libsonnet';
local l = import 'lanes.libsonnet';
local lh = import 'lanes_harbour.libsonnet';
local pi = import 'pictures.libsonnet';
local re = import 'repair.libsonnet';
local sh = import 'scenery_harbour.libsonnet';
local sa = import 'service_area.libsonnet';
local ti = import 'tire_inflating.libsonnet';
local wa = import 'washing.libsonnet';

local workerSkins = lh.workerSkins;
local ref(id) = { '$ref': id };

// What each station does.
local services = {
  washing: wa.service(),
  repair: re.service(),
  tireInflating: ti.service(),
  fuel: fu.service(),
};

// The repair station's guided first visit, on its main lane. Its name is
// a once-per-install key.
local repairLane = 'RepairStationMainLane';
local repairTuto = [
  re.tutorial('HarbourRepairTuto', {
    _player: ref('player'),
    _currencyRef: { '$asset': 'Money' },
    _lane: ref(repairLane),
    _toolBenches: [ref(b) for b in services.repair.benchIds(repairLane)],
    _availabledBenches: [ref(b) for b in services.repair.benchIds(repairLane)],
    _binBench: ref(services.repair.binId(repairLane)),
    _workerUnlockZone: ref('repairWorkerZone'),
  }),
];

sa.scene({
  name: 'Harbour',
  save: 'HarbourSave',
  look: 'HarbourLook',
  lanes: lh.looks,
  skins: lh.skins,
  laneIcons: pi.laneIcons('Harbour'),
  workerSkins: workerSkins,
  // A cool, bright morning sun, low over the sea behind the lanes.
  sun: { color: '#fbfaf4', intensity: 0.95, shadowStrength: 0.6, euler: [44, 200, 0] },
  models: ['CarCompact', 'CarSedan', 'CarPickup', 'CarVan'],
  requests: ['HarbourRequestDoor', 'HarbourRequestTrunk', 'HarbourRequestHood', 'HarbourRequestDoorHood'],
  guides: { gate: 'HarbourGateGuide', washing: 'HarbourWashingGuide' },
  gate: { account: 'Harbour_Gate', flow: 'Harbour_GateFlow' },
  stations: [
    // A washing station remembers its first car under its object's name,
    // which Meadow's already uses.
    sa.station('HarbourWashingStation',
               'Washing',
               services.washing,
               props=l.washProps,
               workers=sa.washers('washWorkerZone', workerSkins),
               account='Harbour_WashingStation',
               assets='HarbourWashingStation',
               flow='Harbour_WashingFlow'),
    sa.station('RepairStation',
               'Repair',
               services.repair,
               props=l.repairProps,
               workers=sa.mechanics('repairWorkerZone', workerSkins, services.repair),
               objects=repairTuto,
               looks=lh.serviceLooks(lh.colors.brick, '#f2c14e', l.spanners('#d9dde4'))),
    sa.station('TireInflatingStation',
               'Tire inflating',
               services.tireInflating,
               props=l.inflateProps,
               workers=sa.pumpers('pumpWorkerZone', workerSkins, services.tireInflating),
               looks=lh.serviceLooks(lh.colors.teal, lh.colors.white, l.tireTops)),
    sa.station('FuelStation',
               'Fuel',
               services.fuel,
               props=l.fuelProps,
               workers=sa.fuelers('fuelWorkerZone', workerSkins, services.fuel),
               looks=lh.serviceLooks('#f39c34', lh.colors.navy)),
  ],
  worldZone: [13, 7.5],
  // Brick setts under the lanes, and the tarmac and yellow markings of the
  // port's road between them.
  paving: { lot: '#b5725b', tarmac: sh.theme.road, marking: sh.theme.marking },
  scenery: sh.verges(west=sa.tunnelOutX(4)),
})
