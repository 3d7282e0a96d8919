// Coins that fly to the money counter: 2 for a small sum, up to 24 for a large one.
local t = import 'tweens.libsonnet';
{
  type: 'BriskTools.Menus.Animations.UiCollectData',
  fields: {
    _template: { '$template': 'CoinCollectIcon' },
    _prewarmObjectsCount: 24,
    _spawnDuration: 0.6,
    _currencyAmount: [10, 1000],
    _collectObjectsAmount: { x: 2, y: 24 },
    _duration: 0.75,
    _moveCurve: t.curve([[0, 0, 0, 0], [1, 1, 2.2, 0]]),
    _horizontalShiftBounds: [-260, 260],
    _verticalShiftBounds: [-120, 200],
  },
}
