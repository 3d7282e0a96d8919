// Harbour as the worlds screen and the level sequence know it.
local a = import 'asset.libsonnet';

a.asset('Garage.LevelData', {
  m_sceneReference: { scenePath: 'Harbour' },
  _save: { '$asset': 'HarbourSave' },
  _worldName: 'HARBOUR',
  _stationsNames: ['Washing', 'Repair', 'Tire inflating', 'Fuel'],
  _overview: { '$asset': 'HarbourCardIcon' },
  _color: '#2a9d9f',
})
