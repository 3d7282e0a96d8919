// Night city as the worlds screen and the level sequence know it.
local a = import 'asset.libsonnet';

a.asset('Garage.LevelData', {
  m_sceneReference: { scenePath: 'NightCity' },
  _save: { '$asset': 'NightCitySave' },
  _worldName: 'NIGHT CITY',
  _stationsNames: ['Washing', 'Repair', 'Tire change', 'Fuel'],
  _overview: { '$asset': 'NightCityCardIcon' },
  _color: '#7a3fd0',
})
