// Desert as the worlds screen and the level sequence know it.
local a = import 'asset.libsonnet';

a.asset('Garage.LevelData', {
  m_sceneReference: { scenePath: 'Desert' },
  _save: { '$asset': 'DesertSave' },
  _worldName: 'DESERT',
  _stationsNames: ['Washing', 'Repair', 'Tire change', 'Painting'],
  _overview: { '$asset': 'DesertCardIcon' },
  _color: '#e08a4f',
})
