// Meadow as the worlds screen and the level sequence know it.
local a = import 'asset.libsonnet';

a.asset('Garage.LevelData', {
  m_sceneReference: { scenePath: 'Meadow' },
  _save: { '$asset': 'MeadowSave' },
  _worldName: 'MEADOW',
  _stationsNames: ['Washing', 'Painting', 'Tire inflating', 'Fuel'],
  _overview: { '$asset': 'MeadowCardIcon' },
  _color: '#4fc35a',
})
