// Snow pass as the worlds screen and the level sequence know it.
local a = import 'asset.libsonnet';

a.asset('Garage.LevelData', {
  m_sceneReference: { scenePath: 'SnowPass' },
  _save: { '$asset': 'SnowPassSave' },
  _worldName: 'SNOW PASS',
  _stationsNames: ['Washing', 'Tire change', 'Painting', 'Fuel'],
  _overview: { '$asset': 'SnowPassCardIcon' },
  _color: '#5fa8d8',
})
