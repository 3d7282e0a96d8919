// The worlds in the order they are opened. The sequence loops back to the
// first world, since the last world asks for the one after it.
local a = import 'asset.libsonnet';

a.asset('BriskTools.LevelManager.Levels.LevelSequences.LevelSequenceByLoop', {
  m_levelsData: [
    { '$asset': 'MeadowWorld' },
    { '$asset': 'DesertWorld' },
    { '$asset': 'HarbourWorld' },
    { '$asset': 'SnowPassWorld' },
    { '$asset': 'NightCityWorld' },
  ],
  m_resetIndex: 0,
})
