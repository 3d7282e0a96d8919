// The colour picker's grey palette, named as its button reads.
{ type: 'Engine.Sprite', fields: { texture: { '$asset': 'PaletteGreyIconTexture' } } }
