// Three world descriptions for the world screens sample: the first two open.
{
  type: 'BriskTools.LevelManager.Levels.LevelSequences.LevelSequenceByLoop',
  fields: { m_levelsData: [{ '$asset': 'SampleWorld' + i } for i in [0, 1, 2]] },
}
