// Harbour's light: a clear, cool morning sky, a soft blue haze over the
// water and cool light thrown back from the sea.
local a = import 'asset.libsonnet';

a.asset('BriskTools.RenderSettings.RenderSettingData', { environment: {
  ambientMode: 'Trilight',
  ambientSkyColor: [0.5, 0.68, 0.9, 1],
  ambientEquatorColor: [0.74, 0.86, 0.94, 1],
  ambientGroundColor: [0.3, 0.4, 0.46, 1],
  ambientIntensity: 0.9,
  fog: true,
  fogColor: [0.76, 0.86, 0.95, 1],
  fogMode: 'Linear',
  fogStartDistance: 70,
  fogEndDistance: 240,
} })
