// Soap bubbles: the bubble icon on each particle, blended over the world.
{ type: 'Engine.Material', fields: { shader: 'UI', textures: { _BaseMap: { '$asset': 'BubbleIconTexture' } } } }
