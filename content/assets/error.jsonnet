// The log view's inline picture of an error line, named as its rich text names it.
{ type: 'Engine.Sprite', fields: { texture: { '$asset': 'LogErrorIconTexture' } } }
