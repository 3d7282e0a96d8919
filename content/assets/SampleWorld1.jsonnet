// A world description of the world screens sample.
{
  type: 'Garage.LevelData',
  fields: {
    m_sceneReference: { scenePath: 'WorldScreensSample' },
    _save: { '$asset': 'SampleWorldSave1' },
    _worldName: 'DESERT',
    _stationsNames: ['Washing', 'Repair', 'Tire change', 'Painting'],
    _overview: { '$asset': 'WrenchIcon' },
    _color: '#f39c34',
  },
}
