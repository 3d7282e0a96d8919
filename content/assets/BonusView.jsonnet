// The offer screen's picture of the bonus, as its camera draws it.
{ type: 'Engine.Sprite', fields: { texture: { '$asset': 'BonusViewTexture' } } }
