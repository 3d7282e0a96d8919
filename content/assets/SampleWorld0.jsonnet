// A world description of the world screens sample.
{
  type: 'Garage.LevelData',
  fields: {
    m_sceneReference: { scenePath: 'WorldScreensSample' },
    _save: { '$asset': 'SampleWorldSave0' },
    _worldName: 'MEADOW',
    _stationsNames: ['Washing', 'Painting', 'Tire inflating', 'Fuel'],
    _overview: { '$asset': 'CarIcon' },
    _color: '#4fc35a',
  },
}
