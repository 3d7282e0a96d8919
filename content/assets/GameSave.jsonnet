// The game save: the world to load, the global level and the counters.
local a = import 'asset.libsonnet';

a.asset('BriskTools.Core.Save.GameManagerSaveData', { saveConfig: { fileName: 'Game' } })
