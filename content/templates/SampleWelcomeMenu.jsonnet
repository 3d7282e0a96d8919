// A card in the middle of the screen that pops in and shrinks away.
local sc = import 'screens.libsonnet';
local c = sc.palette;

local star(name, x) =
  sc.rect(name, [0.5, 1], [0.5, 1], [x, -80], [96, 96], components=[sc.image('StarIcon', raycast=false)]);

sc.screen('Menus.SampleWelcomeMenu', bodySize=[780, 500], tin='ScreenPopIn', tout='ScreenScaleOut', body=[
  sc.fill('Panel', components=[sc.panelImage(c.cream)]),
  sc.rect('Title',
          [0.5, 1],
          [0.5, 1],
          [0, -20],
          [500, 120],
          pivot=[0.5, 1],
          components=[sc.pillImage(c.blue)],
          children=[sc.label('Text', 'WELCOME!', 68, margin=10) + { position: [0, 5, 0] }]),
  star('StarL', -315),
  star('StarR', 315),
  sc.rect('Message', [0, 0], [1, 1], [0, -12], [-100, -320], children=[
    sc.label('Text', 'Screens pop, slide, fade and bounce, and never leave a finger stuck.', 44, c.ink, c.cream),
  ]),
  sc.button('GotIt', 'GOT IT', [0.5, 0], [0, 80], c.green, sc.onScreen('Hide'), size=[320, 110], fontSize=54),
])
