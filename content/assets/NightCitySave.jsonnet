// Night city's save: open or not, its level and the skins of its stations.
local a = import 'asset.libsonnet';

a.asset('BriskTools.Core.Save.WorldSaveData', { saveConfig: { fileName: 'NightCitySave' } })
