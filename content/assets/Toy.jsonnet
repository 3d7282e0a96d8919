// The colour picker's toy palette, named as its button reads.
{ type: 'Engine.Sprite', fields: { texture: { '$asset': 'PaletteToyIconTexture' } } }
