// The canvas widgets on one screen: a slider, a text input, a dropdown of
// services and a scrolling list of rows. Drag, tap and type to try them.
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local w = import 'widgets.libsonnet';
local c = sc.palette;

local caption(name, text, y) =
  sc.rect(name, [0.5, 1], [0.5, 1], [0, y], [880, 70], children=[
    sc.label('Text', text, 44, c.cream, align='MiddleLeft'),
  ]);

local rowHeight = 110;
local rows = [
  sc.rect('Row' + i, [0, 1], [1, 1], [0, -i * rowHeight], [-20, rowHeight - 12], pivot=[0.5, 1], components=[
    sc.panelImage(if i % 2 == 0 then c.blue else c.purple),
  ], children=[
    sc.label('Text', 'Row ' + (i + 1), 44, margin=24, align='MiddleLeft'),
  ])
  for i in std.range(0, 11)
];

s.scene([
  s.object('Camera', components=[
    { type: 'Engine.Camera', fields: { clearMode: 'SolidColor', backgroundColor: [0.18, 0.23, 0.32, 1] } },
  ]),
  sc.canvas('Widgets', children=[
    sc.rect('Title', [0.5, 1], [0.5, 1], [0, -130], [640, 130], components=[sc.pillImage(c.navy)], children=[
      sc.label('Text', 'WIDGETS', 70, c.gold, margin=10) + { position: [0, 5, 0] },
    ]),
    caption('SliderCaption', 'SLIDER', -280),
    w.slider('Volume', [0.5, 1], [0, -380], size=[840, 36], value=0.6),
    caption('InputCaption', 'TEXT INPUT', -500),
    w.inputField('Speed', [0.5, 1], [0, -610], size=[880, 110], value='1.5', placeholder='A number'),
    caption('DropdownCaption', 'DROPDOWN', -740),
    w.dropdown('Service',
               [0.5, 1],
               [0, -850],
               ['Washing', 'Painting', 'Repair', 'Tire change', 'Fuel', 'Tire inflating'],
               value=1,
               size=[880, 110]),
    caption('ScrollCaption', 'SCROLL VIEW', -980),
    w.scrollView('Rows', [0.5, 1], [0, -1430], [880, 780], 12 * rowHeight, children=rows, fitContent=true),
  ]),
])
