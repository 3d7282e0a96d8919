// Snow pass's card pictures: its lane looks, its workers' looks and its
// world card.
local ls = import 'lanes_snowpass.libsonnet';
local pi = import 'pictures.libsonnet';

pi.lanes('SnowPass', ls.snowpassSkins) + pi.workers('SnowPass', ls.snowpassWorkerLooks()) + {
  'SnowPassCard.json': pi.worldPicture(import '../scenes/SnowPass.jsonnet',
                                       'SnowPassLook',
                                       pi.camera([-5, 0, 1], 212, 35, 36, 44, clear='Skybox')),
}
