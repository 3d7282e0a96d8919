// A world description of the world screens sample.
{
  type: 'Garage.LevelData',
  fields: {
    m_sceneReference: { scenePath: 'WorldScreensSample' },
    _save: { '$asset': 'SampleWorldSave2' },
    _worldName: 'HARBOUR',
    _stationsNames: ['Washing', 'Repair', 'Tire inflating', 'Fuel'],
    _overview: { '$asset': 'WaterDropIcon' },
    _color: '#3d8be0',
  },
}
