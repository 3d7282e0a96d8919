// The log view's inline picture of a log line, named as its rich text names it.
{ type: 'Engine.Sprite', fields: { texture: { '$asset': 'LogInfoIconTexture' } } }
