// Desert's light: a pale, hot sky, a sandy haze on the horizon and warm
// light thrown back from the ground.
local a = import 'asset.libsonnet';

a.asset('BriskTools.RenderSettings.RenderSettingData', { environment: {
  ambientMode: 'Trilight',
  ambientSkyColor: [0.62, 0.72, 0.86, 1],
  ambientEquatorColor: [0.62, 0.54, 0.46, 1],
  ambientGroundColor: [0.4, 0.3, 0.22, 1],
  ambientIntensity: 1,
  fog: true,
  fogColor: [0.95, 0.84, 0.68, 1],
  fogMode: 'Linear',
  fogStartDistance: 90,
  fogEndDistance: 260,
} })
