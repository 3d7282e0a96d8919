// Snow pass's light: a pale blue sky over the snow, light thrown back up
// from the white ground, and a cold, bright haze hiding the far peaks' feet.
local a = import 'asset.libsonnet';

a.asset('BriskTools.RenderSettings.RenderSettingData', { environment: {
  ambientMode: 'Trilight',
  ambientSkyColor: [0.64, 0.76, 0.95, 1],
  ambientEquatorColor: [0.7, 0.78, 0.9, 1],
  ambientGroundColor: [0.62, 0.68, 0.8, 1],
  ambientIntensity: 1,
  fog: true,
  fogColor: [0.86, 0.92, 0.99, 1],
  fogMode: 'Linear',
  fogStartDistance: 70,
  fogEndDistance: 240,
} })
