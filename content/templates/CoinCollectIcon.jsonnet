// One coin of the collect effect; it takes no touches.
local sc = import 'screens.libsonnet';
sc.rect('CoinCollectIcon', size=[96, 96], components=[
  sc.image('CoinIcon', raycast=false),
  { type: 'BriskTools.Menus.Animations.UiCollectObject' },
])
