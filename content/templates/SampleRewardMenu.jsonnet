// A badge that the screen's animator bounces in; it shrinks away while a
// wait transition holds the screen.
local sc = import 'screens.libsonnet';
local c = sc.palette;

sc.screen('Menus.SampleRewardMenu',
          bodySize=[620, 520],
          tin='ScreenAnimatorPopIn',
          tout='ScreenWaitOut',
          components=[{ type: 'Engine.Animator', fields: { controller: { '$asset': 'RewardBadgeAnimator' } } }],
          body=[
            sc.rect('Badge', size=[620, 520], children=[
              sc.fill('Panel', components=[sc.panelImage(c.purple)]),
              sc.rect('Coin', [0.5, 1], [0.5, 1], [0, -150], [200, 200], components=[
                sc.image('CoinIcon', raycast=false),
              ]),
              sc.rect('Amount', [0, 0.5], [1, 0.5], [0, -30], [0, 120], children=[
                sc.label('Text', '+250', 100, c.gold),
              ]),
              sc.button('Collect', 'COLLECT', [0.5, 0], [0, 90], c.green, sc.onScreen('Hide'), size=[340, 116]),
            ]),
          ])
