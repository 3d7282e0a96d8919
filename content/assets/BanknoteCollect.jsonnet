// Banknotes that fly to the money counter: 2 for a small sum, up to 12 for
// the capped 60 a row is handed. They leave from over the player's head and
// bow upward only, never back down across him.
local t = import 'tweens.libsonnet';
{
  type: 'BriskTools.Menus.Animations.UiCollectData',
  fields: {
    _template: { '$template': 'BanknoteCollectIcon' },
    _prewarmObjectsCount: 12,
    _spawnDuration: 0.45,
    _currencyAmount: [5, 60],
    _collectObjectsAmount: { x: 2, y: 12 },
    _duration: 0.7,
    _moveCurve: t.curve([[0, 0, 0, 0], [1, 1, 2.2, 0]]),
    _horizontalShiftBounds: [-180, 180],
    _verticalShiftBounds: [0, 180],
  },
}
