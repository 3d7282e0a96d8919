// The stars that burst from a zone at its level-up, blended over the world.
{ type: 'Engine.Material', fields: { shader: 'UI', textures: { _BaseMap: { '$asset': 'StarIconTexture' } } } }
