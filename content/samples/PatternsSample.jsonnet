// The toolkit's patterns on one screen: ADD and REMOVE hand out and give
// back copies of one laid-out row; RING raises an event that two counters
// hear through the event bus; a traffic light goes round its lamps and a
// sign blinks, each run by a state machine; COLLECT fills a sticker shelf
// whose state is kept in a save file across runs.
local p = import 'patterns.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local c = sc.palette;

s.scene([
  s.object('Camera', position={ x: 0, y: 2, z: -10 }, components=[
    { type: 'Engine.Camera', fields: { clearMode: 'SolidColor', backgroundColor: [0.62, 0.75, 0.92, 1] } },
  ]),
  sc.canvas('Patterns', children=[
    sc.rect('Title', [0.5, 1], [0.5, 1], [0, -100], [640, 120], components=[sc.pillImage(c.orange)], children=[
      sc.label('Text', 'PATTERNS', 66, c.cream, margin=10) + { position: [0, 5, 0] },
    ]),
    p.panel('Clones', 'PROTOTYPE CLONES', [0, -190], [980, 440], [p.prototypeList('List')]),
    p.panel('Bus', 'EVENT BUS', [0, -650], [980, 260], [p.bell('Bell')]),
    p.panel('Machines', 'STATE MACHINES', [0, -930], [980, 290], [p.lights('Lights')]),
    p.panel('Store', 'ELEMENT STORE', [0, -1240], [980, 400], [p.shelf('Shelf', 'SampleStickers')]),
  ]),
])
