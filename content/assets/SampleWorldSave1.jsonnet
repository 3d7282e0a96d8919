// The save of a sample world, never read or written: it says open or locked.
{
  type: 'BriskTools.Core.Save.WorldSaveData',
  fields: { saveConfig: { fileName: 'SampleWorld1' }, IsUnlocked: true },
}
