// Meadow's light: a clear blue sky over green hills.
local a = import 'asset.libsonnet';

a.asset('BriskTools.RenderSettings.RenderSettingData', { environment: {
  ambientMode: 'Trilight',
  ambientSkyColor: [0.62, 0.75, 0.92, 1],
  ambientEquatorColor: [0.55, 0.58, 0.6, 1],
  ambientGroundColor: [0.35, 0.33, 0.3, 1],
  ambientIntensity: 1,
} })
