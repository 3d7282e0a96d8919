// Meadow: the first world, a sunny roadside in the green hills. Cars come
// out of a tunnel at +X, stop at the gate, cross the washing, painting,
// tire inflating and fuel stations and drive on into a tunnel at -X.
local ch = import 'characters.libsonnet';
local fu = import 'fuel.libsonnet';
local l = import 'lanes.libsonnet';
local pa = import 'painting.libsonnet';
local pi = import 'pictures.libsonnet';
local sc = import 'scenery.libsonnet';
local sa = import 'service_area.libsonnet';
local ti = import 'tire_inflating.libsonnet';
local wa = import 'washing.libsonnet';

local workerSkins(id) = ch.workerSkins(id, ch.meadowWorkerLooks(), overview=pi.workerIcons('Meadow'));

// What each station does.
local services = {
  washing: wa.service(),
  painting: pa.service(),
  tireInflating: ti.service(),
  fuel: fu.service(),
};

sa.scene({
  name: 'Meadow',
  save: 'MeadowSave',
  look: 'MeadowLook',
  lanes: l.meadow,
  skins: l.meadowSkins,
  laneIcons: pi.laneIcons('Meadow'),
  workerSkins: workerSkins,
  sun: { color: '#fff1d6', intensity: 0.85, shadowStrength: 0.6, euler: [50, 150, 0] },
  models: ['CarCompact', 'CarSedan', 'CarPickup', 'CarVan'],
  requests: ['MeadowRequestBlue', 'MeadowRequestRed', 'MeadowRequestYellow', 'MeadowRequestGreen'],
  // Their object names are the keys under which the game remembers them.
  guides: { gate: 'GateGuide', washing: 'WashingGuide' },
  gate: { account: 'Meadow_Gate', flow: 'Meadow_GateFlow' },
  stations: [
    // The first station keeps the names its saves were made under.
    sa.station('WashingStation',
               'Washing',
               services.washing,
               props=l.washProps,
               workers=sa.washers('washWorkerZone', workerSkins),
               account='Meadow_FirstStation',
               assets='MeadowFirstStation',
               flow='Meadow_WashingFlow'),
    sa.station('PaintingStation',
               'Painting',
               services.painting,
               props=l.paintProps,
               workers=sa.painters('paintWorkerZone', workerSkins),
               // Its object name is the key under which the game remembers it.
               objects=[pa.tutorial('PaintingGuide', 'PaintingStationMainLane')],
               looks=l.serviceLooks(l.meadow, '#e2453c', '#ffd84d')),
    sa.station('TireInflatingStation',
               'Tire inflating',
               services.tireInflating,
               props=l.inflateProps,
               workers=sa.pumpers('pumpWorkerZone', workerSkins, services.tireInflating),
               looks=l.serviceLooks(l.meadow, '#2f9c8a', '#ffffff')),
    sa.station('FuelStation',
               'Fuel',
               services.fuel,
               props=l.fuelProps,
               workers=sa.fuelers('fuelWorkerZone', workerSkins, services.fuel),
               looks=l.serviceLooks(l.meadow, '#f39c34', '#e2453c')),
  ],
  worldZone: [13, 7.5],
  scenery: sc.verges(sc.themes.meadow, west=sa.tunnelOutX(4)),
})
