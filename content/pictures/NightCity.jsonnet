// Night city's card pictures: its lane looks, its workers' looks and its
// world card.
local nl = import 'lanes_nightcity.libsonnet';
local pi = import 'pictures.libsonnet';

pi.lanes('NightCity', nl.skins) + pi.workers('NightCity', nl.workerLooks()) + {
  'NightCityCard.json': pi.worldPicture(import '../scenes/NightCity.jsonnet',
                                        'NightCityLook',
                                        pi.camera([-5, 0, 1], 212, 35, 36, 44, clear='Skybox')),
}
