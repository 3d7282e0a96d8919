// The save sample's level record, kept in sampleLevel.save in the data folder.
(import 'asset.libsonnet').asset('BriskTools.Core.Save.AssetSaveData', {
  saveConfig: { directoryMode: 'RelativeToPersistentDataPath', directory: '', fileName: 'sampleLevel', fileExtension: 'save' },
})
