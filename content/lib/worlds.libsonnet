// The screens that carry the player from world to world: the in-game
// overlay with its worlds button, the worlds screen with one card a world,
// and the loading screen that covers each load.
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local t = import 'tweens.libsonnet';
local c = sc.palette;
// A flat colour with no picture.
local plain(color) = { type: 'Engine.Image', fields: { color: color } };

{
  // The overlay while a world is played, its button under the money counter.
  // Nothing on it catches touches but its button.
  inGameMenu(showAtStart=false)::
    sc.screen('Menus.InGameMenu',
              bodyAnchorMin=[0, 0],
              bodyAnchorMax=[1, 1],
              bodySize=[0, 0],
              sortingOrder=20,
              body=[
                sc.rect('WorldsButton', [0, 1], [0, 1], [130, -300], [170, 170], id='worldsButton', components=[
                  sc.panelImage(c.navy),
                  { type: 'Engine.Button', fields: { targetGraphic: { '$ref': 'worldsButton' } } },
                  { type: 'BriskTools.Menus.Utils.MenuButton', fields: {
                    _enableAnimation: { '$asset': 'ButtonPop' },
                    _clickAnimation: { '$asset': 'ButtonClick' },
                    _clickHaptic: 'LightImpact',
                  } },
                ], children=[
                  sc.rect('Globe', size=[120, 120], id='worldsImage', components=[
                    sc.image('MapIcon', raycast=false),
                  ]),
                  sc.rect('Caption', [0.5, 0], [0.5, 0], [0, -34], [230, 70], components=[], children=[
                    sc.label('Text', 'WORLDS', 40, c.cream),
                  ]),
                  sc.rect('Marker', [1, 1], [1, 1], [-6, -6], [76, 76], id='mapMarker', active=false, components=[
                    sc.image('StarIcon', c.gold, raycast=false),
                  ]),
                ]),
              ],
              components=[])
    + { components: [
      if std.objectHas(comp, 'type') && comp.type == 'Menus.InGameMenu' then comp {
        fields+: {
          basics+: { ShowAtStart: showAtStart },
          _worldMenuButton: { '$ref': 'worldsButton' },
          _worldMenuImage: { '$ref': 'worldsImage' },
          _worldMenuHighlightColor: c.green,
          _mapMarker: { '$ref': 'mapMarker' },
        },
      } else comp
      for comp in super.components
    ] },

  // One world's card: colour, picture, name, stations and its play button.
  // Tall enough for four stations in type that reads on a phone.
  local card =
    sc.rect('WorldCard', [0.5, 1], [0.5, 1], [0, 0], [860, 270], id='card', active=false, components=[
      { type: 'Engine.LayoutElement', fields: { preferredWidth: 860, preferredHeight: 270 } },
      { type: 'Garage.WorldButton', fields: {
        _titleText: { '$ref': 'cardTitle' },
        _stationsText: { '$ref': 'cardStations' },
        _bkg: { '$ref': 'cardBkg' },
        _image: { '$ref': 'cardImage' },
        _button: { '$ref': 'cardPlay' },
        _buttonText: { '$ref': 'cardPlayText' },
        _buttonLockImage: { '$ref': 'cardLock' },
        _lockFilter: { '$ref': 'cardVeil' },
        _lockColorBkg: '#9a9aa4',
        _lockColorTitle: '#d8d8dc',
        _lockColorStations: '#d8d8dc',
      } },
    ], children=[
      sc.fill('Background', id='cardBkg', components=[sc.panelImage(c.blue)]),
      sc.rect('Overview', [0, 0.5], [0, 0.5], [115, 0], [180, 180], components=[sc.panelImage(c.cream)], children=[
        sc.rect('Picture', size=[130, 130], id='cardImage', components=[sc.image('CarIcon', raycast=false)]),
      ]),
      sc.rect('Title', [0, 1], [0, 1], [420, -50], [400, 76], children=[
        sc.label('Text', 'World', 56, '#ffffff', align='MiddleLeft') + { id: 'cardTitle' },
      ]),
      sc.rect('Stations', [0, 0], [0, 0], [420, 97], [400, 166], children=[
        sc.label('Text', '', 36, c.cream, align='UpperLeft') + { id: 'cardStations' },
      ]),
      t.menuButton('Play', 'PLAY', [1, 0.5], [-120, 0], c.green, size=[200, 110], fontSize=46, id='cardPlay')
      + { children: [
        sc.label('Label', 'PLAY', 46, margin=12) + { id: 'cardPlayText', position: [0, 6, 0] },
        sc.rect('Lock', size=[76, 76], id='cardLock', active=false, components=[sc.image('LockIcon', raycast=false)]),
      ] },
      // The veil over a locked card; it lets touches through to nothing, as the button is off.
      sc.fill('Veil', id='cardVeil', components=[sc.panelImage('#2f3a5299') + { fields+: { raycastTarget: false } }]),
    ]),

  worldsMenu(showAtStart=false)::
    sc.screen('Menus.WorldsMenu',
              // Tall as the screen allows, so that it fits a landscape window too.
              bodyAnchorMin=[0.5, 0.03],
              bodyAnchorMax=[0.5, 0.97],
              bodySize=[960, 0],
              tin='ScreenPopIn',
              tout='ScreenScaleOut',
              sortingOrder=40,
              body=[
                sc.fill('Panel', components=[sc.panelImage(c.cream)]),
                sc.rect('Title', [0.5, 1], [0.5, 1], [0, -90], [560, 140], components=[sc.pillImage(c.orange)], children=[
                  sc.label('Text', 'WORLDS', 76, margin=10) + { position: [0, 6, 0] },
                ]),
                // The cards scroll when they are more than the panel holds (a
                // landscape window); a drag on a card scrolls too.
                sc.rect('List', [0.5, 0], [0.5, 1], [0, -190], [880, -220], pivot=[0.5, 1], id='listView', components=[
                  { type: 'Engine.Image', fields: { color: '#ffffff' } },
                  { type: 'Engine.Mask', fields: { showMaskGraphic: false } },
                  { type: 'Engine.ScrollView', fields: {
                    viewport: { '$ref': 'listView' },
                    content: { '$ref': 'list' },
                    fitContent: true,
                  } },
                ], children=[
                  sc.rect('Cards', [0, 1], [1, 1], [0, 0], [0, 0], pivot=[0.5, 1], id='list', components=[
                    { type: 'Engine.VerticalLayoutGroup', fields: {
                      spacing: 22,
                      childAlignment: 'UpperCenter',
                      childControlWidth: false,
                      childControlHeight: false,
                      childForceExpandWidth: false,
                      childForceExpandHeight: false,
                    } },
                  ]),
                ]),
                t.menuButton('Close', '', [1, 1], [-80, -90], c.pink, size=[120, 120], id='closeButton') + {
                  children: [sc.rect('Cross', size=[70, 70], components=[sc.image('CloseIcon', raycast=false)])],
                },
              ],
              extra=[card])
    + { components: [
      if std.objectHas(comp, 'type') && comp.type == 'Menus.WorldsMenu' then comp {
        fields+: {
          basics+: { ShowAtStart: showAtStart },
          _worldsParent: { '$ref': 'list' },
          _worldButtonRef: { '$ref': 'card' },
          _closeButton: { '$ref': 'closeButton' },
        },
      } else comp
      for comp in super.components
    ] },

  // The cover of each load: the sky, a car and a bold caption. It sits over
  // every game screen and under the fade of the cover.
  loadingMenu(showAtStart=false)::
    sc.screen('Menus.LoadingMenu',
              bodyAnchorMin=[0, 0],
              bodyAnchorMax=[1, 1],
              bodySize=[0, 0],
              sortingOrder=10000,
              body=[
                sc.fill('Sky', components=[plain('#7cc4f2')]),
                sc.rect('Ground', [0, 0], [1, 0], [0, 0], [0, 760], pivot=[0.5, 0], components=[plain(c.green)]),
                sc.rect('Road', [0, 0], [1, 0], [0, 520], [0, 170], components=[plain(c.navy)], children=[
                  sc.rect('Dash' + i, [0.5, 0.5], [0.5, 0.5], [-600 + 240 * i, 0], [120, 18], components=[plain(c.cream)])
                  for i in std.range(0, 5)
                ]),
                sc.rect('Car', [0.5, 0], [0.5, 0], [0, 700], [300, 300], components=[sc.image('CarIcon', raycast=false)]),
                sc.rect('Caption', [0.5, 0.5], [0.5, 0.5], [0, 420], [760, 170], components=[sc.pillImage(c.orange)], children=[
                  sc.label('Text', 'LOADING', 90, margin=14) + { position: [0, 6, 0] },
                ]),
              ])
    + { components: [
      if std.objectHas(comp, 'type') && comp.type == 'Menus.LoadingMenu' then comp {
        fields+: { basics+: { ShowAtStart: showAtStart } },
      } else comp
      for comp in super.components
    ] },
}
