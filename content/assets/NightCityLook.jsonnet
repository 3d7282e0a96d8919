// Night city's light: a navy and violet sky, violet light all round so
// that the lanes, cars and figures keep their colours, and a dark blue
// haze that swallows the far blocks.
local a = import 'asset.libsonnet';

a.asset('BriskTools.RenderSettings.RenderSettingData', { environment: {
  skyboxMaterial: { '$asset': 'NightCitySky' },
  ambientMode: 'Trilight',
  ambientSkyColor: [0.5, 0.46, 0.78, 1],
  ambientEquatorColor: [0.46, 0.38, 0.62, 1],
  ambientGroundColor: [0.24, 0.2, 0.36, 1],
  ambientIntensity: 1,
  fog: true,
  fogColor: [0.12, 0.12, 0.3, 1],
  fogMode: 'Linear',
  fogStartDistance: 70,
  fogEndDistance: 220,
} })
