// A lane's money pile: bundles scattered beside the lane.
local m = import 'money.libsonnet';

m.moneyPile('MoneyPile', [0, 0, 0], 'Money', settings={
  _squareBound: [1.6, 1.6],
  _offset: [-0.8, 0.06, -0.8],
  _max: 40,
  _minDistance: 0.3,
})
