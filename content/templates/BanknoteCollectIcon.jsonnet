// One banknote of the collect effect; it takes no touches.
local sc = import 'screens.libsonnet';
sc.rect('BanknoteCollectIcon', size=[104, 104], components=[
  sc.image('BanknoteIcon', raycast=false),
  { type: 'BriskTools.Menus.Animations.UiCollectObject' },
])
