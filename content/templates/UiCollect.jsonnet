// The collect effect's canvas, above every screen; the screen registry makes it once.
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
s.object('UiCollect', components=[
  { type: 'Engine.Canvas', fields: { renderMode: 'ScreenSpaceOverlay', sortingOrder: 500 } },
  sc.scaler,
  { type: 'BriskTools.Menus.Utils.UiPool' },
  { type: 'BriskTools.Menus.Animations.UiCollect' },
])
