// A single money counter at the top of the screen: it counts up to a new
// value in half a second and bounces when the coins land in its icon.
local sc = import 'screens.libsonnet';
local c = sc.palette;

sc.screen('Menus.MenuCurrencyInfo',
          bodyAnchorMin=[0.5, 1],
          bodyAnchorMax=[0.5, 1],
          bodyPivot=[0.5, 1],
          bodySize=[440, 190],
          sortingOrder=5,
          fields={
            _valueText: { '$ref': 'value' },
            _collectData: { '$asset': 'BanknoteCollect' },
            _collectStart: { '$ref': 'from' },
            _collectTarget: { '$ref': 'icon' },
            _bounceTransform: { '$ref': 'pill' },
            _bouncerAnimation: { '$asset': 'CounterBounce' },
          },
          body=[
            sc.rect('Pill', pos=[0, -20], size=[420, 124], id='pill', components=[sc.pillImage(c.navy)], children=[
              sc.rect('Icon', [0, 0.5], [0, 0.5], [74, 4], [116, 116], id='icon', components=[
                sc.image('BanknoteIcon', raycast=false),
              ]),
              sc.rect('Amount', [0, 0], [1, 1], [78, 6], [-176, -16], children=[
                sc.label('Text', '0', 70, c.gold, align='MiddleLeft') + { id: 'value' },
              ]),
            ]),
            sc.rect('From', size=[8, 8], id='from'),
          ])
