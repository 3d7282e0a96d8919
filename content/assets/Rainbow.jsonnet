// The colour picker's rainbow palette, named as its button reads.
{ type: 'Engine.Sprite', fields: { texture: { '$asset': 'PaletteRainbowIconTexture' } } }
