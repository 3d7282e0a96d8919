// Desert's card pictures: its lane looks and its world card. Its workers
// wear Meadow's looks, pictured there.
local l = import 'lanes.libsonnet';
local pi = import 'pictures.libsonnet';

pi.lanes('Desert', l.desertSkins) + {
  'DesertCard.json': pi.worldPicture(import '../scenes/Desert.jsonnet',
                                     'DesertLook',
                                     pi.camera([-5, 0, 1], 212, 35, 36, 44, clear='Skybox')),
}
