// Puffs of air leaking from a flat tire and out of the pump, blended over the world.
{ type: 'Engine.Material', fields: { shader: 'UI', textures: { _BaseMap: { '$asset': 'PuffIconTexture' } } } }
