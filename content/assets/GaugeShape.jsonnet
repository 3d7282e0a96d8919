// Flat vector shapes drawn over the world, coloured per shape.
{ type: 'Engine.Material', fields: { shader: 'UI' } }
