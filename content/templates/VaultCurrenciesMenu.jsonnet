// The money counter: one chunky pill a currency down the top left corner,
// with the currency's icon and its balance. It shows itself when it is made;
// the world links it to the player's account, and coins fly into the icon.
local sc = import 'screens.libsonnet';
local c = sc.palette;

// What the screen copies for each currency of the vault. The collect effect
// starts at From, which the row moves to where the money appeared.
local row =
  sc.rect('Row', size=[420, 124], id='row', active=false, components=[
    sc.pillImage(c.navy),
    { type: 'BriskTools.Vault.AccountCurrencyDrawer', fields: {
      Txt: { '$ref': 'rowText' },
      Img: { '$ref': 'rowIcon' },
      _collectData: { '$asset': 'BanknoteCollect' },
      _collectStart: { '$ref': 'rowFrom' },
      _collectTarget: { '$ref': 'rowIcon' },
      _bounceTransform: { '$ref': 'rowIcon' },
      _bouncerAnimation: { '$asset': 'CounterBounce' },
    } },
  ], children=[
    sc.rect('Icon', [0, 0.5], [0, 0.5], [74, 4], [116, 116], id='rowIcon', components=[
      sc.image('BanknoteIcon', raycast=false),
    ]),
    sc.rect('Amount', [0, 0], [1, 1], [78, 6], [-176, -16], children=[
      sc.label('Text', '0', 70, c.gold, align='MiddleLeft') + { id: 'rowText' },
    ]),
    sc.rect('From', size=[8, 8], id='rowFrom'),
  ]);

sc.screen('Menus.VaultCurrenciesMenu',
          bodyAnchorMin=[0, 1],
          bodyAnchorMax=[0, 1],
          bodyPivot=[0, 1],
          bodySize=[480, 580],
          showAtStart=true,
          sortingOrder=5,
          fields={
            _accountName: { '$ref': 'accountText' },
            _layout: { '$ref': 'rows' },
            _accountCurrencyDrawerRef: { '$ref': 'row' },
            _maxVisualMoney: 60,
          },
          body=[
            sc.rect('Rows', [0, 0], [1, 1], [0, 0], [0, 0], id='rows', components=[
              { type: 'Engine.VerticalLayoutGroup', fields: {
                padding: { left: 36, right: 0, top: 36, bottom: 0 },
                spacing: 18,
                childAlignment: 'UpperLeft',
                childForceExpandWidth: false,
                childForceExpandHeight: false,
              } },
            ], children=[row]),
            // The account's id, for tools; not drawn.
            sc.rect('Account', size=[10, 10], active=false, children=[sc.label('Text', '', 30) + { id: 'accountText' }]),
          ])
