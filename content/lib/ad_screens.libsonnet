// The bonus and ad screens: the bonus offer card, the gauge badges of the
// running bonuses, the VIP car countdown and the countdown before an
// automatic ad. None catches touches outside its own controls.
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local t = import 'tweens.libsonnet';
local c = sc.palette;

{
  // A badge along the left edge: the bonus's picture in a round slot and a
  // bar that fills while the bonus runs. row 0 is the top one, clear under
  // the worlds button and its caption.
  gaugeScreen(type, icon, color, row, extraFields={})::
    sc.screen(type,
              bodyAnchorMin=[0, 1],
              bodyAnchorMax=[0, 1],
              bodyPivot=[0, 1],
              bodySize=[360, 130],
              tin='ScreenFadeIn',
              tout='ScreenFadeOut',
              mode='Managed',
              sortingOrder=12,
              components=[],
              body=[
                sc.rect('Place', [0, 1], [0, 1], [40, -500 - 150 * row], [360, 130], pivot=[0, 1], children=[
                  sc.fill('Panel', components=[sc.pillImage(c.navy)]),
                  sc.rect('Track', [0, 0.5], [0, 0.5], [130, 0], [200, 44], pivot=[0, 0.5], components=[
                    sc.pillImage('#1f2638'),
                  ], children=[
                    sc.fill('Fill', margin=6, id='gauge', components=[
                      { type: 'Engine.Image', fields: {
                        color: color,
                        type: 'Filled',
                        fillMethod: 'Horizontal',
                        fillAmount: 0,
                      } },
                    ]),
                  ]),
                  sc.rect('Slot', [0, 0.5], [0, 0.5], [8, 0], [114, 114], pivot=[0, 0.5], components=[
                    sc.panelImage(color),
                  ], children=[
                    sc.rect('Picto', size=[84, 84], id='picto', components=[sc.image(icon + 'Icon', raycast=false)]),
                  ]),
                ]),
              ]) + { components: [
      if std.objectHas(comp, 'type') && comp.type == type then comp { fields+: { _gauge: { '$ref': 'gauge' } } + extraFields } else comp
      for comp in super.components
    ] },

  // The offer card: a glow behind, three tinted layers, the bonus camera's
  // picture (and an icon where an offer has one), title, duration and the
  // video button. A close
  // button bound to Hide() turns the offer down.
  offerScreen()::
    local layer(name, id, margin, sprite='PanelIcon') =
      sc.fill(name, margin, id=id, components=[sc.image(sprite, sliced=true, raycast=false)]);
    sc.screen('Menus.RVBonusMenu',
              bodySize=[820, 900],
              tin='ScreenPopIn',
              tout='ScreenScaleOut',
              mode='Managed',
              sortingOrder=14,
              body=[
                layer('Back', 'bkg2', -18),
                layer('Card', 'bkg0', 0),
                sc.rect('Header', [0, 1], [1, 1], [0, -24], [-48, 170], pivot=[0.5, 1], id='bkg1', components=[
                  sc.image('PanelIcon', sliced=true, raycast=false),
                ], children=[
                  sc.rect('Shine', [0, 1], [1, 1], [0, -14], [-60, 36], pivot=[0.5, 1], id='effect0', components=[
                    sc.image('PillIcon', sliced=true, raycast=false),
                  ]),
                  sc.label('Title', 'BONUS', 76, margin=16) + { id: 'title' } + { position: [0, 6, 0] },
                ]),
                sc.rect('Picture', [0.5, 1], [0.5, 1], [0, -218], [360, 360], pivot=[0.5, 1], children=[
                  sc.rect('Halo', size=[360, 360], id='effect1', components=[sc.image('BubbleIcon', raycast=false)]),
                  // The bonus's model, turning, as the bonus camera films it.
                  sc.rect('Model', size=[440, 440], components=[sc.image('BonusView', raycast=false)]),
                  sc.rect('Icon', size=[260, 260], id='icon', active=false, components=[sc.image('BoltIcon', raycast=false)]),
                ]),
                sc.rect('Duration', [0.5, 0], [0.5, 0], [0, 255], [300, 90], components=[sc.pillImage(c.navy)], children=[
                  sc.label('Text', '30 SEC', 50, c.gold, margin=8) + { id: 'timer' } + { position: [0, 3, 0] },
                ]),
                // Its placement is set by whoever offers the bonus.
                t.rvButton('Watch',
                           'GET IT',
                           [0.5, 0],
                           [0, 110],
                           c.green,
                           'Undefined',
                           size=[460, 140],
                           fontSize=62,
                           id='watch',
                           icon='PlayIcon'),
                sc.rect('Close', [1, 1], [1, 1], [10, 10], [110, 110], id='close', components=[
                  sc.panelImage(c.pink),
                  { type: 'Engine.Button', fields: { targetGraphic: { '$ref': 'close' }, onClick: sc.onScreen('Hide') } },
                ], children=[sc.rect('X', size=[70, 70], components=[sc.image('CloseIcon', raycast=false)])]),
              ]) + {
      // Dims the game behind the card; touches pass through it.
      children: [sc.fill('Dim', components=[
        { type: 'Engine.Image', fields: { color: '#1f263880', raycastTarget: false } },
      ])] + super.children,
    } + { components: [
      if std.objectHas(comp, 'type') && comp.type == 'Menus.RVBonusMenu' then comp { fields+: {
        _title: { '$ref': 'title' },
        _timer: { '$ref': 'timer' },
        _icon: { '$ref': 'icon' },
        _backgrounds: [{ '$ref': 'bkg0' }, { '$ref': 'bkg1' }, { '$ref': 'bkg2' }],
        _effects: [{ '$ref': 'effect0' }, { '$ref': 'effect1' }],
        _rvButtonBkg: { '$ref': 'watch' },
        _rewardedVideoButton: { '$ref': 'watch' },
      } } else comp
      for comp in super.components
    ] },

  // The VIP car countdown along the right edge: crown, time and a button
  // that flies the camera to the waiting car.
  vipScreen()::
    sc.screen('Menus.VIPCarTimerMenu',
              bodyAnchorMin=[1, 1],
              bodyAnchorMax=[1, 1],
              bodyPivot=[1, 1],
              bodySize=[330, 330],
              tin='ScreenFadeIn',
              tout='ScreenFadeOut',
              mode='Managed',
              sortingOrder=12,
              body=[
                // Low enough that the crown clears the hint button over it, and
                // the ad countdown on narrow screens.
                sc.rect('Place', [1, 1], [1, 1], [-40, -500], [300, 300], pivot=[1, 1], id='container', children=[
                  sc.fill('Panel', components=[sc.panelImage(c.purple)]),
                  sc.rect('Crown', [0.5, 1], [0.5, 1], [0, 40], [130, 130], components=[sc.image('CrownIcon', raycast=false)]),
                  sc.rect('Name', [0, 1], [1, 1], [0, -70], [-20, 60], pivot=[0.5, 1], children=[
                    sc.label('Text', 'VIP CAR', 46, c.gold),
                  ]),
                  sc.rect('Time', [0, 1], [1, 1], [0, -124], [-20, 70], pivot=[0.5, 1], children=[
                    sc.label('Text', '1:00', 60) + { id: 'time' },
                  ]),
                  sc.rect('Go', [0.5, 0], [0.5, 0], [0, 14], [230, 84], pivot=[0.5, 0], id='go', components=[
                    sc.pillImage(c.green),
                    { type: 'Engine.Button', fields: { targetGraphic: { '$ref': 'go' } } },
                  ], children=[sc.label('Label', 'FIND', 48, margin=8) + { position: [0, 3, 0] }]),
                ]),
              ]) + { components: [
      if std.objectHas(comp, 'type') && comp.type == 'Menus.VIPCarTimerMenu' then comp { fields+: {
        _container: { '$ref': 'container' },
        _timerText: { '$ref': 'time' },
        _button: { '$ref': 'go' },
      } } else comp
      for comp in super.components
    ] },

  // The countdown before an automatic ad: a pill at the top.
  countdownScreen()::
    sc.screen('Menus.AutoAdsMenu',
              bodyAnchorMin=[0.5, 1],
              bodyAnchorMax=[0.5, 1],
              bodyPivot=[0.5, 1],
              bodySize=[560, 150],
              tin='ScreenFadeIn',
              tout='ScreenFadeOut',
              mode='Managed',
              sortingOrder=16,
              body=[
                sc.rect('Place', [0.5, 1], [0.5, 1], [0, -170], [560, 150], pivot=[0.5, 1], children=[
                  sc.fill('Panel', components=[sc.pillImage(c.cream)]),
                  sc.rect('Play', [0, 0.5], [0, 0.5], [30, 0], [100, 100], pivot=[0, 0.5], components=[
                    sc.image('PlayIcon', raycast=false),
                  ]),
                  sc.rect('Text', [0, 0], [1, 1], [60, 4], [-290, 0], children=[
                    sc.label('Label', 'AD IN', 56, c.ink, c.cream, align='MiddleLeft'),
                  ]),
                  sc.rect('Count', [1, 0.5], [1, 0.5], [-18, 0], [120, 120], pivot=[1, 0.5], components=[
                    sc.panelImage(c.orange),
                  ], children=[sc.label('Number', '5', 70) + { id: 'count' } + { position: [0, 4, 0] }]),
                ]),
              ]) + { components: [
      if std.objectHas(comp, 'type') && comp.type == 'Menus.AutoAdsMenu' then comp { fields+: {
        m_timer: { '$ref': 'count' },
      } } else comp
      for comp in super.components
    ] },

  // The ad manager of the boot scene, with its countdown template.
  advertisement()::
    s.object('Advertisement', components=[
      { type: 'BriskTools.PylonManager.Advertisement', fields: { m_autoAdsMenuRef: { '$template': 'AutoAdsMenu' } } },
    ]),
}
