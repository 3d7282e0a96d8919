// What the touch manager reports: each finger down gets a card with its id,
// whether it is over the interface (the lower half is a panel), how far it
// has dragged and how long it has been held, until it lifts. A tap flashes
// a ring in the middle; a swipe is written to the log.
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local c = sc.palette;

local line(name, text, y, align, color) =
  sc.rect(name, [0, 1], [1, 1], [0, y], [-60, 66], children=[
    sc.label('Text', text, 44, color, outline=c.navy, align=align),
  ]);

s.scene([
  s.object('Camera', position={ x: 0, y: 0, z: -10 }, components=[
    { type: 'Engine.Camera', fields: { clearMode: 'SolidColor', backgroundColor: [0.62, 0.75, 0.92, 1] } },
  ]),
  s.object('TouchInput', components=[
    {
      type: 'BriskTools.TouchInput.TouchInputHandler',
      fields: { Settings: { '$asset': 'TouchSampleSettings' }, autoEnabledOnStart: true },
    },
  ]),
  sc.canvas('Touches', children=[
    // The lower half is a panel: fingers there are over the interface.
    sc.rect('Floor', [0, 0], [1, 0.5], [0, 0], [0, 0], components=[sc.panelImage(c.purple)], children=[
      sc.rect('Caption', [0.5, 0], [0.5, 0], [0, 130], [900, 110], children=[
        sc.label('Text', 'OVER THE INTERFACE', 52, c.cream, outline=c.ink),
      ]),
    ]),
    sc.rect('Title', [0.5, 1], [0.5, 1], [0, -130], [760, 130], components=[sc.pillImage(c.navy)], children=[
      sc.label('Text', 'TOUCH WITH ANY FINGERS', 50, c.gold, margin=10) + { position: [0, 5, 0] },
    ]),
    // The cards of the fingers down, two a row under the title.
    sc.rect('Cards', [0.5, 1], [0.5, 1], [0, -240], [1000, 1500], pivot=[0.5, 1], id='cards', components=[
      { type: 'Engine.GridLayoutGroup', fields: {
        cellSize: [480, 330],
        spacing: [20, 20],
        constraint: 'FixedColumnCount',
        constraintCount: 2,
        childAlignment: 'UpperCenter',
      } },
    ]),
    // One finger's card; its first four children are the values, in order.
    sc.rect('Card', size=[480, 330], id='card', active=false, components=[sc.image('PanelIcon', c.cream, sliced=true, raycast=false)], children=[
      line('Id', '', -50, 'MiddleRight', c.orange),
      line('OverUI', '', -120, 'MiddleRight', c.blue),
      line('Drag', '', -190, 'MiddleRight', c.green),
      line('Hold', '', -260, 'MiddleRight', c.pink),
      line('IdCaption', 'FINGER', -50, 'MiddleLeft', c.navy),
      line('OverUICaption', 'OVER UI', -120, 'MiddleLeft', c.navy),
      line('DragCaption', 'DRAG', -190, 'MiddleLeft', c.navy),
      line('HoldCaption', 'HELD', -260, 'MiddleLeft', c.navy),
    ]),
    sc.fill('Sample', components=[
      { type: 'BriskTools.TouchInput.InputExample', fields: {
        inputPanel_template: { '$ref': 'card' },
        container: { '$ref': 'cards' },
        tapdislay: { '$ref': 'flash' },
      } },
    ], children=[
      sc.rect('Flash', size=[420, 420], id='flash', active=false, components=[
        sc.image('TouchRingIcon', c.gold, raycast=false),
      ]),
    ]),
  ]),
])
