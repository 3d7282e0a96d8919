// The hint button of a world: a round button under the settings gear, in
// the top right corner, clear of the worlds button and the money counter.
// From world level 10 on it bumps now and then; a tap tours the zones that
// the world's first-time flows still wait for.
local sc = import 'screens.libsonnet';
local t = import 'tweens.libsonnet';
local c = sc.palette;

// Up and back: the tween ends on the curve's last value, the start scale.
local upAndBack = t.bump;

sc.screen('Menus.NextStepMenu',
          bodyAnchorMin=[0, 0],
          bodyAnchorMax=[1, 1],
          bodySize=[0, 0],
          mode='Managed',
          sortingOrder=20,
          fields={
            _animDuration: 0.4,
            _bumpCurve: upAndBack,
            _clickCurve: upAndBack,
            _repeatRate: 30,
            _button: { '$ref': 'hintButton' },
            _icon: { '$ref': 'hintIcon' },
          },
          body=[
            sc.rect('HintButton', [1, 1], [1, 1], [-110, -300], [150, 150], id='hintButton', components=[
              sc.image('DiscIcon', c.orange),
              { type: 'Engine.Button', fields: { targetGraphic: { '$ref': 'hintButton' } } },
            ], children=[
              sc.rect('Icon', size=[104, 104], id='hintIcon', components=[sc.image('HintIcon', raycast=false)]),
            ]),
          ])
