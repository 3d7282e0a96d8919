// Pictures that rich text may name inline, as <sprite name=Coin>.
local names = ['Coin', 'Banknote', 'Star', 'Lock', 'Check', 'Car', 'WaterDrop', 'Paint', 'Wrench', 'Tire', 'Fuel'];
// The skin cards name the car by its short name.
{ type: 'Engine.SpriteSet', fields: { sprites: [{ '$asset': n + 'Icon' } for n in names] + [{ '$asset': 'Car' }] } }
