// Desert: the second world, a sun-bleached roadside under red mesas. Cars
// come out of a rock tunnel at +X, stop at the gate, cross the washing,
// repair, tire change and painting stations and drive on at -X.
local ch = import 'characters.libsonnet';
local l = import 'lanes.libsonnet';
local pa = import 'painting.libsonnet';
local pi = import 'pictures.libsonnet';
local re = import 'repair.libsonnet';
local sc = import 'scenery.libsonnet';
local sa = import 'service_area.libsonnet';
local tc = import 'tire_change.libsonnet';
local wa = import 'washing.libsonnet';

local workerSkins(id) = ch.workerSkins(id, ch.meadowWorkerLooks(), overview=pi.workerIcons('Meadow'));

// What each station does.
local services = {
  washing: wa.service(),
  repair: re.service(),
  tireChange: tc.service(),
  painting: pa.service(),
};

// The repair and tire change stations' guided first visits, on their main
// lanes. Their names are once-per-install keys.
local repairTuto = [re.stationTutorial('DesertRepairTuto', services.repair, 'RepairStationMainLane', 'repairWorkerZone')];
local tireChangeTuto = [tc.stationTutorial('DesertTireChangeTuto', 'TireChangeStationMainLane')];

sa.scene({
  name: 'Desert',
  save: 'DesertSave',
  look: 'DesertLook',
  lanes: l.desert,
  skins: l.desertSkins,
  laneIcons: pi.laneIcons('Desert'),
  workerSkins: workerSkins,
  // A high, white-hot sun with hard shadows.
  sun: { color: '#fff4dc', intensity: 0.95, shadowStrength: 0.75, euler: [62, 130, 0] },
  // Their near wheels are changed on a lift.
  models: ['CarCompactOnLift', 'CarSedanOnLift', 'CarPickupOnLift', 'CarVanOnLift'],
  vipModels: ['CarVIPOnLift'],
  requests: ['DesertRequestDoor', 'DesertRequestTrunk', 'DesertRequestHood', 'DesertRequestTire'],
  guides: { gate: 'DesertGateGuide', washing: 'DesertWashingGuide' },
  gate: { account: 'Desert_Gate', flow: 'Desert_GateFlow' },
  stations: [
    // A washing station remembers its first car (which shows the wash's
    // gesture hint) under its object's name, which Meadow's already uses.
    sa.station('DesertWashingStation',
               'Washing',
               services.washing,
               props=l.washProps,
               workers=sa.washers('washWorkerZone', workerSkins),
               account='Desert_WashingStation',
               assets='DesertWashingStation',
               flow='Desert_WashingFlow'),
    sa.station('RepairStation',
               'Repair',
               services.repair,
               props=l.repairProps,
               workers=sa.mechanics('repairWorkerZone', workerSkins, services.repair),
               objects=repairTuto,
               looks=l.serviceLooks(l.desert, '#7a5cc9', '#ffd84d', l.spanners('#d9dde4'))),
    sa.station('TireChangeStation',
               'Tire change',
               services.tireChange,
               props=l.tireChangeProps,
               workers=sa.tireChangers('tireChangeWorkerZone', workerSkins),
               objects=tireChangeTuto,
               looks=l.serviceLooks(l.desert, '#3d4455', '#f0b35e', l.tireTops)),
    // A painting station remembers its first car under its object's name,
    // which Meadow's already uses; its money and prices keep the usual names.
    sa.station('DesertPaintingStation',
               'Painting',
               services.painting,
               props=l.paintProps,
               workers=sa.painters('paintWorkerZone', workerSkins),
               objects=[pa.tutorial('DesertPaintingGuide', 'DesertPaintingStationMainLane')],
               account='Desert_PaintingStation',
               assets='DesertPaintingStation',
               flow='Desert_PaintingFlow',
               looks=l.serviceLooks(l.desert, '#e2453c', '#ffd84d')),
  ],
  worldZone: [13, 7.5],
  // Sandstone slabs under the lanes, warm against the sand and the road.
  paving: { lot: '#c2a282' },
  scenery: sc.desertVerges(sc.themes.desert, west=sa.tunnelOutX(4)),
})
