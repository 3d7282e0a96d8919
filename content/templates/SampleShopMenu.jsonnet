// A sheet that comes up from the bottom edge and sinks away.
local sc = import 'screens.libsonnet';
local c = sc.palette;

local item(name, icon, price, x) =
  sc.rect(name, [0.5, 1], [0.5, 1], [x, -280], [250, 260], components=[sc.panelImage('#f2ead8')], children=[
    sc.rect('Icon', [0.5, 1], [0.5, 1], [0, -90], [130, 130], components=[sc.image(icon + 'Icon', raycast=false)]),
    sc.rect('Price', [0.5, 0], [0.5, 0], [0, 55], [210, 84], components=[sc.pillImage(c.orange)], children=[
      sc.label('Text', '<sprite name=CoinIcon> ' + price, 44, margin=8) + { position: [0, 3, 0] },
    ]),
  ]);

sc.screen('Menus.SampleShopMenu',
          bodyAnchorMin=[0, 0],
          bodyAnchorMax=[1, 0],
          bodyPivot=[0.5, 0],
          bodySize=[0, 640],
          tin='ScreenSlideUpIn',
          tout='ScreenSlideDownFadeOut',
          body=[
            sc.fill('Sheet', components=[sc.panelImage(c.cream)]),
            sc.rect('Title', [0.5, 1], [0.5, 1], [0, -80], [540, 124], components=[sc.pillImage(c.orange)], children=[
              sc.label('Text', 'WORKSHOP', 70, margin=10) + { position: [0, 6, 0] },
            ]),
            item('Paint', 'Paint', '120', -290),
            item('Tire', 'Tire', '80', 0),
            item('Fuel', 'Fuel', '45', 290),
            sc.button('Close', 'CLOSE', [0.5, 0], [0, 90], c.pink, sc.onScreen('Hide'), size=[320, 110]),
          ])
