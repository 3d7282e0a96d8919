// Night city: the last world, a street of lit blocks and neon at night.
// Cars come out from under a block at +X, stop at the gate, cross the
// washing, repair, tire change and fuel stations and drive on under
// another block at -X.
local fu = import 'fuel.libsonnet';
local nl = import 'lanes_nightcity.libsonnet';
local pi = import 'pictures.libsonnet';
local re = import 'repair.libsonnet';
local ns = import 'scenery_nightcity.libsonnet';
local sa = import 'service_area.libsonnet';
local tc = import 'tire_change.libsonnet';
local wa = import 'washing.libsonnet';

// What each station does.
local services = {
  washing: wa.service(),
  repair: re.service(),
  tireChange: tc.service(),
  fuel: fu.service(),
};
local c = nl.colors;

sa.scene({
  name: 'NightCity',
  save: 'NightCitySave',
  look: 'NightCityLook',
  lanes: nl.lanes,
  skins: nl.skins,
  laneIcons: pi.laneIcons('NightCity'),
  workerSkins: nl.workerSkins,
  // A low, cool moon with soft shadows falling away from the camera.
  sun: { color: '#b4bfff', intensity: 0.55, shadowStrength: 0.45, euler: [38, 160, 0] },
  // Their near wheels are changed on a lift.
  models: ['CarCompactOnLift', 'CarSedanOnLift', 'CarPickupOnLift', 'CarVanOnLift'],
  vipModels: ['CarVIPOnLift'],
  requests: ['NightCityRequestDoor', 'NightCityRequestTrunk', 'NightCityRequestHood', 'NightCityRequestDoorHood'],
  guides: { gate: 'NightCityGateGuide', washing: 'NightCityWashingGuide' },
  gate: { account: 'NightCity_Gate', flow: 'NightCity_GateFlow' },
  stations: [
    // Washing and the stations after it remember their first car or visit
    // under their object's or tutorial's name, which other worlds use:
    // each here has one of its own.
    sa.station('NightCityWashingStation',
               'Washing',
               services.washing,
               props=nl.washProps,
               workers=sa.washers('washWorkerZone', nl.workerSkins),
               account='NightCity_WashingStation',
               assets='NightCityWashingStation',
               flow='NightCity_WashingFlow'),
    sa.station('RepairStation',
               'Repair',
               services.repair,
               props=nl.repairProps,
               workers=sa.mechanics('repairWorkerZone', nl.workerSkins, services.repair),
               objects=[re.stationTutorial('NightCityRepairTuto', services.repair, 'RepairStationMainLane', 'repairWorkerZone')],
               looks=nl.serviceLooks('#5a3fb0', c.violet, c.violet, (import 'lanes.libsonnet').spanners('#d9dde4'))),
    sa.station('TireChangeStation',
               'Tire change',
               services.tireChange,
               props=nl.tireChangeProps,
               workers=sa.tireChangers('tireChangeWorkerZone', nl.workerSkins),
               objects=[tc.stationTutorial('NightCityTireChangeTuto', 'TireChangeStationMainLane')],
               looks=nl.serviceLooks('#2e3350', c.amber, c.amber, (import 'lanes.libsonnet').tireTops)),
    sa.station('FuelStation',
               'Fuel',
               services.fuel,
               props=nl.fuelProps,
               workers=sa.fuelers('fuelWorkerZone', nl.workerSkins, services.fuel),
               looks=nl.serviceLooks('#a52b70', c.pink, c.pink)),
  ],
  worldZone: [13, 7.5],
  // Dark slabs under the lanes and tarmac between them, their kerbs bright.
  paving: { lot: '#4a4878', tarmac: ns.theme.road, marking: ns.theme.marking },
  scenery: ns.verges(ns.theme, west=sa.tunnelOutX(4)),
})
