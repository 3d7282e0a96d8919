// The debug console's aids on their own: drag a finger and the hand follows
// it over a ring; the switch slides between its states; PALETTES fills the
// picker's row, and dragging on the picture takes a colour. The demo
// components register with the console, which shows nothing by itself.
local d = import 'debug_aids.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local c = sc.palette;

s.scene([
  s.object('Camera', position={ x: 0, y: 2, z: -10 }, components=[
    { type: 'Engine.Camera', fields: { clearMode: 'SolidColor', backgroundColor: [0.62, 0.75, 0.92, 1] } },
  ]),
  s.object('Demo', components=[
    { type: 'BriskTools.Vesper.Dummy', fields: { health: 100, message: 'Hello', animal: 'HORSE' } },
    { type: 'BriskTools.Vesper.Dummy2', fields: { euh: 0.5, color: '#3d8be0' } },
  ]),

  sc.canvas('Console', children=[
    sc.rect('Title', [0.5, 1], [0.5, 1], [0, -130], [640, 130], components=[sc.pillImage(c.navy)], children=[
      sc.label('Text', 'DEBUG AIDS', 66, c.gold, margin=10) + { position: [0, 5, 0] },
    ]),
    sc.rect('Switches', [0.5, 1], [0.5, 1], [0, -330], [900, 200], components=[sc.panelImage(c.cream)], children=[
      sc.rect('Caption', [0, 1], [1, 1], [0, -40], [0, 60], children=[
        sc.label('Text', 'GLIDING           INSTANT', 34, c.navy, outline=c.cream),
      ]),
      d.niceToggle('Gliding', [0.5, 0.5], [-200, -20]),
      d.niceToggle('Instant', [0.5, 0.5], [200, -20], instant=true),
    ]),
    d.colorPicker('ColorPicker', [0.5, 0.5], [0, -120]),
    sc.button('LoadPalettes',
              'PALETTES',
              [0.5, 0],
              [0, 150],
              c.blue,
              [sc.call('ColorPicker', 'Initialize')],
              [340, 100],
              44),
  ]),
  // Last, so that the hand draws over everything.
  sc.canvas('HandCanvas', sortingOrder=10, children=[d.uaHand()]),
])
