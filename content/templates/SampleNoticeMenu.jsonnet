// A strip along the top that fades in and out with the registry's defaults.
local sc = import 'screens.libsonnet';
local c = sc.palette;

local strip =
  // Left of the corner where the settings drop down, and clear of the title above it.
  sc.rect('Strip', [0, 0], [0, 0], [30, 20], [720, 128], pivot=[0, 0], components=[sc.pillImage(c.navy)], children=[
    sc.rect('Icon', [0, 0.5], [0, 0.5], [84, 4], [96, 96], components=[sc.image('CarIcon', raycast=false)]),
    sc.rect('Text', [0, 0], [1, 1], [50, 4], [-200, -20], children=[
      sc.label('Text', 'A <color=#ffd84d>new car</color> is waiting!', 48, align='MiddleLeft'),
    ]),
  ]);

sc.screen('Menus.SampleNoticeMenu',
          bodyAnchorMin=[0, 1],
          bodyAnchorMax=[1, 1],
          bodyPivot=[0.5, 1],
          bodySize=[0, 330],
          body=[strip])
