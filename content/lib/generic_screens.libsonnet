// The ready-made screens: tap to start, victory and defeat cards with one
// button, a level progress bar, a frame-rate pill and a test card with a
// level caption and a NEXT button.
local sc = import 'screens.libsonnet';
local t = import 'tweens.libsonnet';
local c = sc.palette;

{
  // A dimmed screen with a pulsing "TAP TO START"; the first touch anywhere hides it.
  start(mode='Transient')::
    sc.screen('Menus.MenuStart', bodyAnchorMin=[0, 0], bodyAnchorMax=[1, 1], bodySize=[0, 0], mode=mode, body=[
      // It takes the tap, so the tap only starts.
      sc.fill('Dim', components=[{ type: 'Engine.Image', fields: { color: '#2f3a52b0' } }]),
      sc.rect('Hand', pos=[60, -40], size=[170, 170], components=[
        sc.image('HandPointIcon', raycast=false),
        t.player('TweenBounce'),
      ]),
      sc.rect('Call', pos=[0, 160], size=[640, 150], components=[sc.pillImage(c.orange)], children=[
        sc.label('Text', 'TAP TO START', 72, margin=12) + { position: [0, 6, 0] },
      ]),
    ]),

  // An end card: a ribbon, a big picture, a line and one button that hides it.
  local endCard(type, title, icon, message, color, buttonText) =
    sc.screen(type, bodySize=[780, 600], tin='ScreenPopIn', tout='ScreenScaleOut', mode='Managed', fields={
      _button: { '$ref': 'endButton' },
    }, body=[
      sc.fill('Panel', components=[sc.panelImage(c.cream)]),
      sc.rect('Ribbon', [0.5, 1], [0.5, 1], [0, -20], [560, 124], pivot=[0.5, 1], components=[
        sc.pillImage(color),
      ], children=[sc.label('Text', title, 68, margin=10) + { position: [0, 5, 0] }]),
      sc.rect('Picture', [0.5, 1], [0.5, 1], [0, -235], [160, 160], components=[
        sc.image(icon, raycast=false),
        t.player('TweenScaleIn'),
      ]),
      sc.rect('Message', [0, 0], [1, 0], [0, 225], [-100, 90], children=[
        sc.label('Text', message, 46, c.ink, c.cream),
      ]),
      t.menuButton('EndButton', buttonText, [0.5, 0], [0, 110], c.green, size=[400, 130], fontSize=56, id='endButton'),
    ]),
  victory(title='YOU WIN!', message='Every car left shining.', buttonText='CONTINUE')::
    endCard('Menus.MenuVictory', title, 'CrownIcon', message, c.orange, buttonText),
  defeat(title='OUT OF TIME', message='The queue grew too long.', buttonText='TRY AGAIN')::
    endCard('Menus.MenuDefeat', title, 'CarIcon', message, c.pink, buttonText),

  // A strip at pos from the top centre: the level caption over a bar that fills.
  levelProgress(format='LEVEL {0}', pos=[0, -110], size=[440, 140])::
    sc.screen('Menus.MenuLevelProgress',
              bodyAnchorMin=[0, 0],
              bodyAnchorMax=[1, 1],
              bodySize=[0, 0],
              mode='Managed',
              fields={
                _levelInfoText: { '$ref': 'levelText' },
                _levelStringFormat: format,
                _fillMask: { '$ref': 'levelFill' },
              },
              body=[
                sc.rect('Strip', [0.5, 1], [0.5, 1], pos, size, components=[sc.panelImage(c.navy)], children=[
                  sc.rect('Caption', [0, 1], [1, 1], [0, -40], [0, 56], children=[
                    sc.label('Text', '', 44, c.gold) + { id: 'levelText' },
                  ]),
                  sc.rect('Track', [0, 0], [1, 0], [0, 36], [-44, 40], components=[sc.pillImage('#1f2638')], children=[
                    sc.fill('Fill', margin=6, id='levelFill', components=[
                      { type: 'Engine.Image', fields: {
                        sprite: { '$asset': 'PillIcon' },
                        color: c.green,
                        type: 'Filled',
                        fillMethod: 'Horizontal',
                        fillAmount: 0,
                      } },
                    ]),
                  ]),
                ]),
              ]),

  // A small pill with the frame rate, at pos from the anchor.
  fps(anchor=[0, 0], pos=[170, 420], period=1)::
    sc.screen('Menus.MenuFps',
              bodyAnchorMin=[0, 0],
              bodyAnchorMax=[1, 1],
              bodySize=[0, 0],
              mode='Managed',
              fields={ _fpsText: { '$ref': 'fpsText' }, _period: period },
              body=[
                sc.rect('Pill', anchor, anchor, pos, [280, 100], components=[sc.pillImage(c.navy)], children=[
                  sc.label('Text', '60 fps', 50, c.green, margin=10) + { id: 'fpsText', position: [0, 4, 0] },
                ]),
              ]),

  // A card with the level's caption and a NEXT button.
  test()::
    sc.screen('Menus.TestMenu', bodySize=[640, 420], tin='ScreenPopIn', tout='ScreenScaleOut', mode='Managed', fields={
      m_currentLevelText: { '$ref': 'testLevel' },
      m_nextButton: { '$ref': 'testNext' },
    }, body=[
      sc.fill('Panel', components=[sc.panelImage(c.cream)]),
      sc.rect('Caption', [0.5, 1], [0.5, 1], [0, -30], [460, 124], pivot=[0.5, 1], components=[
        sc.pillImage(c.purple),
      ], children=[sc.label('Text', 'LEVEL 1', 66, margin=10) + { id: 'testLevel', position: [0, 5, 0] }]),
      sc.rect('Message', [0, 0], [1, 0], [0, 215], [-80, 70], children=[
        sc.label('Text', 'Try the level, then go on.', 44, c.ink, c.cream),
      ]),
      sc.rect('Next', [0.5, 0], [0.5, 0], [0, 100], [320, 120], id='testNext', components=[
        sc.pillImage(c.green),
        { type: 'Engine.Button', fields: { targetGraphic: { '$ref': 'testNext' }, disabledColor: '#9aa3b5' } },
      ], children=[sc.label('Label', 'NEXT', 60, margin=10) + { position: [0, 5, 0] }]),
    ]),
}
