// Lights that shine at night: flat vertex colour, untouched by the sun and
// the ambient light, only hazed by the fog.
{ type: 'Engine.Material', fields: { shader: 'Unlit' } }
