// Meadow's card pictures: its lane looks, the worker looks it hires and
// its world card.
local ch = import 'characters.libsonnet';
local l = import 'lanes.libsonnet';
local pi = import 'pictures.libsonnet';

pi.lanes('Meadow', l.meadowSkins) + pi.workers('Meadow', ch.meadowWorkerLooks()) + {
  'MeadowCard.json': pi.worldPicture(import '../scenes/Meadow.jsonnet',
                                     'MeadowLook',
                                     pi.camera([-5, 0, 1], 212, 35, 36, 44, clear='Skybox')),
}
