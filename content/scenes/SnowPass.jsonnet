// Snow pass: the fourth world, a mountain pass in deep snow under a low
// winter sun. Cars come out of a tunnel at +X, stop at the gate, cross the
// washing, tire change, painting and fuel stations and drive on into a
// tunnel at -X.
local ch = import 'characters.libsonnet';
local fu = import 'fuel.libsonnet';
local l = import 'lanes.libsonnet';
local ls = import 'lanes_snowpass.libsonnet';
local pa = import 'painting.libsonnet';
local pi = import 'pictures.libsonnet';
local sc = import 'scenery_snowpass.libsonnet';
local sa = import 'service_area.libsonnet';
local tc = import 'tire_change.libsonnet';
local wa = import 'washing.libsonnet';

local workerSkins(id) = ch.workerSkins(id, ls.snowpassWorkerLooks(), overview=pi.workerIcons('SnowPass'));
local ref(id) = { '$ref': id };

// What each station does.
local services = {
  washing: wa.service(),
  tireChange: tc.service(),
  painting: pa.service(),
  fuel: fu.service(),
};

// The tire change station's guided first visit, on its main lane. Its name
// is a once-per-install key.
local tireLane = 'TireChangeStationMainLane';
local tireChangeTuto = [
  (import 'tutorials.libsonnet').tutorial('SnowPassTireChangeTuto', 'Garage.TireChangeTutoSequence', {
    _player: ref('player'),
    _currencyRef: { '$asset': 'Money' },
    _lane: ref(tireLane),
    // The bin, then the rack.
    _toolBenches: [ref(tireLane + 'Bin'), ref(tireLane + 'Tires')],
    _bin: ref(tireLane + 'Bin'),
  }),
];

sa.scene({
  name: 'SnowPass',
  save: 'SnowPassSave',
  look: 'SnowPassLook',
  lanes: ls.snowpass,
  skins: ls.snowpassSkins,
  laneIcons: pi.laneIcons('SnowPass'),
  workerSkins: workerSkins,
  // A low, golden winter sun throwing long shadows over the snow.
  sun: { color: '#ffd9a0', intensity: 0.9, shadowStrength: 0.7, euler: [28, 125, 0] },
  // Their near wheels are changed on a lift.
  models: ['CarCompactOnLift', 'CarSedanOnLift', 'CarPickupOnLift', 'CarVanOnLift'],
  vipModels: ['CarVIPOnLift'],
  requests: ['SnowPassRequestBlue', 'SnowPassRequestRed', 'SnowPassRequestYellow', 'SnowPassRequestGreen'],
  guides: { gate: 'SnowPassGateGuide', washing: 'SnowPassWashingGuide' },
  gate: { account: 'SnowPass_Gate', flow: 'SnowPass_GateFlow' },
  stations: [
    // A washing or painting station remembers its first car under its
    // object's name, which Meadow's and Desert's already use.
    sa.station('SnowPassWashingStation',
               'Washing',
               services.washing,
               props=l.washProps,
               workers=sa.washers('washWorkerZone', workerSkins),
               account='SnowPass_WashingStation',
               assets='SnowPassWashingStation',
               flow='SnowPass_WashingFlow'),
    sa.station('TireChangeStation',
               'Tire change',
               services.tireChange,
               props=l.tireChangeProps,
               workers=sa.tireChangers('tireChangeWorkerZone', workerSkins),
               objects=tireChangeTuto,
               looks=ls.serviceLooks('#2f6b4f', '#ffd84d', l.tireTops)),
    sa.station('SnowPassPaintingStation',
               'Painting',
               services.painting,
               props=l.paintProps,
               workers=sa.painters('paintWorkerZone', workerSkins),
               objects=[pa.tutorial('SnowPassPaintingGuide', 'SnowPassPaintingStationMainLane')],
               account='SnowPass_PaintingStation',
               assets='SnowPassPaintingStation',
               flow='SnowPass_PaintingFlow',
               looks=ls.serviceLooks('#d9534f', '#ffffff')),
    sa.station('FuelStation',
               'Fuel',
               services.fuel,
               props=l.fuelProps,
               workers=sa.fuelers('fuelWorkerZone', workerSkins, services.fuel),
               looks=ls.serviceLooks('#f39c34', '#2f6b4f')),
  ],
  worldZone: [13, 7.5],
  scenery: sc.verges(sc.theme, west=sa.tunnelOutX(4)),
})
