// Money in the world: the banknote bundle, its collectible, money piles and
// account records.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

{
  // Layer of every money item; the vault keeps it from testing against itself.
  moneyLayer:: 9,

  colors:: {
    note: '#7ed957',
    print: '#4fae3c',
    band: '#f2c14e',
  },

  // An account record as data gives it: its id names it in the vault.
  account(id):: { '<Id>k__BackingField': id },

  // A bundle of banknotes held by a paper band, about 1 x 0.22 x 0.5. Few
  // parts: a full pile holds hundreds of these.
  banknoteProp(name='Bundle', id=null)::
    s.object(name, id=id, children=[
      p.box('Notes', [1.0, 0.2, 0.5], $.colors.note, position=[0, 0, 0], radius=0.04),
      p.box('Print', [0.8, 0.022, 0.32], $.colors.print, position=[0, 0.1, 0], radius=0.01, castShadows=false),
      p.box('Band', [0.16, 0.23, 0.52], $.colors.band, position=[0, 0, 0], radius=0.03),
    ]),

  // A pickable bundle of a currency: its trigger finds the collecter, and it
  // bumps up before it flies over.
  banknote(name, currency, radius=0.8, mode='Bump')::
    s.object(name, components=[
      {
        type: 'BriskTools.Vault.CurrencyCollectible',
        fields: {
          Currency: { '$asset': currency },
          CollectMode: mode,
          _radius: radius,
          _visuals: { '$ref': 'visual' },
        },
      },
      { type: 'Engine.SphereCollider', fields: { isTrigger: true, radius: radius } },
    ], children=[$.banknoteProp('Visual', id='visual')]) + { layer: $.moneyLayer },

  // A pile of collectibles of a currency. layout is 'messy' or 'packed';
  // its settings are passed as they are.
  moneyPile(name, position, currency, layout='messy', settings={}, itemValue=1, size=0.5, spawnMode='Move', id=null)::
    s.object(name, position=position, id=id, components=[
      if layout == 'packed' then
        { type: 'BriskTools.Vault.PackedStackSettings', fields: settings }
      else
        { type: 'BriskTools.Vault.MessyStackSettings', fields: settings },
      {
        type: 'BriskTools.Vault.VaultCollectibleStack',
        fields: {
          _currency: { '$asset': currency },
          _baseItemValue: itemValue,
          _size: size,
          _spawnMode: spawnMode,
          _duration: 0.45,
          _ease: 'OutQuad',
          _radiusOverride: true,
          _radius: 0.6,
        },
      },
    ]),
}
