// A card in the middle of the screen that pops in and shrinks away; short
// enough to pass between the notice strip and the buttons of a landscape window.
local sc = import 'screens.libsonnet';
local c = sc.palette;

local star(name, x) =
  sc.rect(name, [0.5, 1], [0.5, 1], [x, -80], [96, 96], components=[sc.image('StarIcon', raycast=false)]);

sc.screen('Menus.SampleWelcomeMenu', bodySize=[780, 460], tin='ScreenPopIn', tout='ScreenScaleOut', body=[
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
  sc.rect('Message', [0, 0], [1, 1], [0, -10], [-100, -290], children=[
    sc.label('Text', 'Screens pop, slide, fade and bounce, and never leave a finger stuck.', 44, c.ink, c.cream),
  ]),
  sc.button('GotIt', 'GOT IT', [0.5, 0], [0, 70], c.green, sc.onScreen('Hide'), size=[320, 110], fontSize=54),
])
