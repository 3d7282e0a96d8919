// The two skin choice screens: a chunky panel with the title, the level
// caption and a row of three skin cards. Each card has its picture, its
// value text, a magnifier while it is not selected and, once selected, a
// gold frame and its CHOOSE button; the third card's button plays a video.
local sc = import 'screens.libsonnet';
local t = import 'tweens.libsonnet';
local c = sc.palette;

local cardSize = [300, 460];
local cardGap = 330;

local card(i) =
  local id = 'card' + i;
  local deluxe = i == 3;
  local validate =
    if deluxe then
      // A narrower play icon than the offer screen's, so the word fits the card.
      t.rvButton('Validate',
                 'CHOOSE',
                 [0.5, 0],
                 [0, 62],
                 c.green,
                 'SkinDeluxe',
                 size=[270, 100],
                 fontSize=42,
                 id=id + 'Validate',
                 icon='PlayIcon') + { children: [
        if face.name == 'Ready' then face { children: [
          sc.rect('Icon', [0, 0.5], [0, 0.5], [44, 2], [60, 60], components=[sc.image('PlayIcon', raycast=false)]),
          sc.rect('Text', [0, 0], [1, 1], [30, 4], [-76, -16], children=[sc.label('Label', 'CHOOSE', 42)]),
        ] } else face
        for face in super.children
      ] }
    else
      t.menuButton('Validate', 'CHOOSE', [0.5, 0], [0, 62], c.green, size=[250, 100], fontSize=46, id=id + 'Validate');
  sc.rect('Card' + i, pos=[(i - 2) * cardGap, -112], size=cardSize, id=id, components=[
    // Clear, but it takes the tap that selects the card.
    { type: 'Engine.Image', fields: { color: '#ffffff00' } },
    { type: 'Engine.Button', fields: { targetGraphic: { '$ref': id } } },
    { type: 'Garage.SkinButton', fields: {
      _id: i,
      _revenue: { '$ref': id + 'Value' },
      _overview: { '$ref': id + 'Picture' },
      _selectionButton: { '$ref': id },
      _validationButton: { '$ref': id + 'Validate' },
      _selection: { '$ref': id + 'Frame' },
      _loup: { '$ref': id + 'Loup' },
    } },
  ], children=[
    sc.fill('Frame', -12, id=id + 'Frame', components=[sc.image('PanelIcon', c.gold, sliced=true, raycast=false)]),
    sc.fill('Face', components=[
      sc.image('PanelIcon', if deluxe then '#fff1c4' else c.cream, sliced=true, raycast=false),
    ]),
    sc.rect('Tile', [0.5, 1], [0.5, 1], [0, -20], [256, 200], pivot=[0.5, 1], components=[
      sc.image('PanelIcon', if deluxe then '#e9dcff' else '#dcecf8', sliced=true, raycast=false),
    ], children=[
      sc.rect('Picture', size=[184, 184], id=id + 'Picture', components=[sc.image('LaneLookSkyIcon', raycast=false)]),
    ]),
    sc.rect('Value', [0, 1], [1, 1], [0, -226], [-24, 84], pivot=[0.5, 1], children=[
      sc.label('Text', '+0', 54, c.gold) + { id: id + 'Value' },
    ]),
    sc.rect('Loup', [0.5, 0], [0.5, 0], [0, 62], [90, 90], id=id + 'Loup', components=[
      { type: 'Engine.CanvasGroup' },
      sc.image('MagnifierIcon', raycast=false),
      { type: 'TweenAnimations.TweenFade', fields: {
        playOnCreate: true,
        duration: 0.8,
        loops: -1,
        loopType: 'Yoyo',
        startAlpha: 1,
        endAlpha: 0.55,
      } },
    ]),
    validate,
  ]);

{
  // type is 'Menus.RevenueMenu' or 'Menus.WorkerMenu'.
  skinScreen(type)::
    sc.screen(type,
              // Along the bottom, so that the skin view above it shows the look.
              bodyAnchorMin=[0.5, 0],
              bodyAnchorMax=[0.5, 0],
              bodyPivot=[0.5, 0],
              bodySize=[1040, 780],
              tin='ScreenPopIn',
              tout='ScreenScaleOut',
              mode='Managed',
              sortingOrder=14,
              body=[
                sc.fill('Shadow', 10, components=[sc.image('PanelIcon', c.ink, sliced=true, raycast=false)]),
                sc.fill('Panel', 24, components=[sc.image('PanelIcon', c.navy, sliced=true, raycast=false)]),
                sc.rect('Header', [0, 1], [1, 1], [0, -44], [-88, 124], pivot=[0.5, 1], components=[
                  sc.pillImage(c.orange),
                ], children=[
                  sc.label('Title', 'WASHING  LANE', 60, margin=14) + { id: 'title' } + { position: [0, 5, 0] },
                ]),
                sc.rect('Level', [0.5, 1], [0.5, 1], [0, -178], [320, 72], pivot=[0.5, 1], components=[
                  sc.pillImage('#1f2638'),
                ], children=[
                  sc.label('Text', 'LEVEL 2', 46, c.gold, margin=8) + { id: 'level' } + { position: [0, 3, 0] },
                ]),
              ] + [card(i) for i in [1, 2, 3]]) + {
      // Takes every touch while the screen is open, barely shading the skin view.
      children: [sc.fill('Dim', components=[
        { type: 'Engine.Image', fields: { color: '#1f263826' } },
      ])] + super.children,
    } + { components: [
      if std.objectHas(comp, 'type') && comp.type == type then comp { fields+: {
        _title: { '$ref': 'title' },
        _level: { '$ref': 'level' },
        _skinButtons: [{ '$ref': 'card' + i } for i in [1, 2, 3]],
      } } else comp
      for comp in super.components
    ] },
}
