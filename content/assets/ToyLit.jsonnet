// The one lit surface of the toy world: colour comes from each mesh's vertices.
{ type: 'Engine.Material', fields: { shader: 'Lit' } }
