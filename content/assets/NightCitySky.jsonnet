// Night city's sky: deep navy overhead, violet toward a horizon glowing
// with the city's lights.
{ type: 'Engine.Material', fields: { shader: 'Sky', colors: {
  _SkyTop: [0.04, 0.05, 0.16, 1],
  _SkyHorizon: [0.32, 0.16, 0.42, 1],
  _SkyBottom: [0.1, 0.07, 0.2, 1],
} } }
