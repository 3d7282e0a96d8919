// The stats toolkit's demonstration: a money counter pays for three upgrade
// buttons. Each shows its level and its next cost, greys out while the money
// does not cover it, and stays greyed out once its stat has no level left
// to sell.
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local c = sc.palette;

local upgrade(name, title, stat, y, color) =
  sc.rect(name, [0.5, 1], [0.5, 1], [0, y], [860, 230], id=name, components=[
    sc.panelImage(color),
    {
      type: 'Engine.Button',
      fields: { targetGraphic: { '$ref': name }, disabledColor: [0.78, 0.78, 0.78, 0.55] },
    },
    {
      type: 'BriskTools.Tierkit.IncrementalStatButton',
      fields: {
        stat: { '$asset': stat },
        levelIndexText: { '$ref': name + 'Level' },
        costText: { '$ref': name + 'Cost' },
        activeWhenEnabled: [{ '$ref': name + 'Ready' }],
        activeWhenDisabled: [{ '$ref': name + 'Locked' }],
      },
    },
    { type: 'BriskTools.Tierkit.ButtonTintChildren' },
  ], children=[
    sc.rect('Title', [0, 1], [0, 1], [40, -30], [520, 80], pivot=[0, 1], children=[
      sc.label('Text', title, 58, c.cream, align='MiddleLeft'),
    ]),
    sc.rect('LevelCaption', [0, 0], [0, 0], [40, 30], [200, 70], pivot=[0, 0], children=[
      sc.label('Text', 'LEVEL', 40, c.cream, align='MiddleLeft'),
    ]),
    sc.rect('LevelValue', [0, 0], [0, 0], [200, 30], [160, 70], pivot=[0, 0], children=[
      sc.label('Text', '1', 50, c.gold, align='MiddleLeft') + { id: name + 'Level' },
    ]),
    sc.rect('Price', [1, 0.5], [1, 0.5], [-30, -30], [300, 130], pivot=[1, 0.5], components=[sc.pillImage(c.navy)], children=[
      sc.rect('Coin', [0, 0.5], [0, 0.5], [24, 0], [80, 80], pivot=[0, 0.5], components=[sc.image('CoinIcon', raycast=false)]),
      sc.rect('Cost', [0, 0], [1, 1], [50, 4], [-120, 0], children=[
        sc.label('Text', '0', 56, c.gold) + { id: name + 'Cost' },
      ]),
    ]),
    sc.rect('Ready', [1, 1], [1, 1], [-64, -52], [62, 62], id=name + 'Ready', components=[
      sc.image('ArrowIcon', c.green, raycast=false),
    ]) + { rotation: { euler: [0, 0, 90] } },
    sc.rect('Locked', [1, 1], [1, 1], [-64, -52], [62, 62], id=name + 'Locked', components=[
      sc.image('LockIcon', raycast=false),
    ]),
  ]);

s.scene([
  s.object('Camera', components=[
    { type: 'Engine.Camera', fields: { clearMode: 'SolidColor', backgroundColor: [0.2, 0.3, 0.45, 1] } },
  ]),
  sc.canvas('Upgrades', children=[
    sc.rect('Title', [0.5, 1], [0.5, 1], [0, -140], [640, 130], components=[sc.pillImage(c.navy)], children=[
      sc.label('Text', 'UPGRADES', 70, c.gold, margin=10) + { position: [0, 5, 0] },
    ]),
    sc.rect('Money', [0.5, 1], [0.5, 1], [0, -320], [520, 140], components=[sc.pillImage(c.cream)], children=[
      sc.rect('Coin', [0, 0.5], [0, 0.5], [30, 0], [96, 96], pivot=[0, 0.5], components=[sc.image('CoinIcon', raycast=false)]),
      sc.rect('Amount', [0, 0], [1, 1], [60, 4], [-140, 0], children=[
        sc.label('Text', '1000', 72, c.gold) + { id: 'moneyCounter' },
      ]),
    ]),
    upgrade('Speed', 'SPEED', 'TierkitSpeed', -540, c.blue),
    upgrade('Income', 'INCOME', 'TierkitIncome', -810, c.green),
    upgrade('Capacity', 'CAPACITY', 'TierkitCapacity', -1080, c.purple),
    sc.rect('Hint', [0.5, 0], [0.5, 0], [0, 160], [900, 120], children=[
      sc.label('Text', 'TAP AN UPGRADE TO BUY ITS NEXT LEVEL', 42, c.cream),
    ]),
  ]),
  s.object('Demo', components=[
    {
      type: 'BriskTools.Tierkit.TierkitDemo',
      fields: {
        moneyCounterText: { '$ref': 'moneyCounter' },
        buttons: [{ '$ref': 'Speed' }, { '$ref': 'Income' }, { '$ref': 'Capacity' }],
      },
    },
  ]),
])
