// The log view's inline picture of a warning line, named as its rich text names it.
{ type: 'Engine.Sprite', fields: { texture: { '$asset': 'LogWarningIconTexture' } } }
