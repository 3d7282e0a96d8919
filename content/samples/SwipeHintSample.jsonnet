// The swipe hint and the one-finger poll: a hand runs an endless figure-eight
// inviting a swipe; a finger down hides it, and the label names each tap and
// each swipe the poll reports, with its direction and length.
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local c = sc.palette;

s.scene([
  s.object('Camera', position={ x: 0, y: 2, z: -10 }, components=[
    { type: 'Engine.Camera', fields: { clearMode: 'SolidColor', backgroundColor: [0.62, 0.75, 0.92, 1] } },
  ]),
  sc.canvas('Swipes', children=[
    sc.rect('Title', [0.5, 1], [0.5, 1], [0, -130], [720, 130], components=[sc.pillImage(c.navy)], children=[
      sc.label('Text', 'SWIPE ANYWHERE', 60, c.gold, margin=10) + { position: [0, 5, 0] },
    ]),
    sc.rect('Readout', [0.5, 1], [0.5, 1], [0, -300], [760, 110], components=[
      sc.pillImage(c.cream),
      { type: 'BriskTools.MobileInputs.Examples.SwipeReadout', fields: {
        _label: { '$ref': 'ReadoutLabel' },
        _hint: { '$ref': 'Hint' },
        _swipeMinLength: 300,
      } },
    ], children=[sc.label('Label', 'NO SWIPE YET', 46, c.navy, outline=c.cream, margin=10) + { id: 'ReadoutLabel' }]),
    // The figure-eight's track, and the hand that runs round it.
    sc.rect('Hint', size=[700, 360], id='Hint', components=[
      { type: 'InfinitySwipe', fields: { _xAmp: 260, _yAmp: 110, speed: 1.6, _fingerTransform: { '$ref': 'HintHand' } } },
    ], children=[
      sc.rect('Left', pos=[-150, 0], size=[360, 280], components=[sc.image('TouchRingIcon', '#ffffff80', raycast=false)]),
      sc.rect('Right', pos=[150, 0], size=[360, 280], components=[sc.image('TouchRingIcon', '#ffffff80', raycast=false)]),
      sc.rect('Hand', size=[150, 150], id='HintHand', components=[sc.image('HandPointIcon', raycast=false)]),
    ]),
  ]),
])
