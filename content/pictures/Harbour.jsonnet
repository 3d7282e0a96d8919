// Harbour's card pictures: its lane looks, its workers' looks and its
// world card.
local lh = import 'lanes_harbour.libsonnet';
local pi = import 'pictures.libsonnet';

pi.lanes('Harbour', lh.skins) + pi.workers('Harbour', lh.workerLooks()) + {
  'HarbourCard.json': pi.worldPicture(import '../scenes/Harbour.jsonnet',
                                      'HarbourLook',
                                      pi.camera([-5, 0, 1], 212, 35, 36, 44, clear='Skybox')),
}
