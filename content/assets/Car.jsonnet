// The car picture under the name that rich text gives it, <sprite name=Car>.
{ type: 'Engine.Sprite', fields: { texture: { '$asset': 'CarIconTexture' } } }
