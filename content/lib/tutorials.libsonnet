// The guided first visits. Each visit is one object holding its component,
// its floating arrow and its ground line (the game's one look for both, from
// guides.libsonnet), so that switching the visit off takes the arrow and the
// line with it. The object's name is the visit's once-per-install key:
// never a station's name.
local gu = import 'guides.libsonnet';
local s = import 'scene.libsonnet';

{
  // A visit of the given component type: fields are its own settings
  // (_player, _lane, _toolBenches, _currencyRef, _unlockZone, ...).
  tutorial(name, type, fields)::
    s.object(name, id=name, components=[
      { type: type, fields: {
        _tutoArrow: { '$ref': name + 'Arrow' },
        _tutoLine: { '$ref': name + 'Line' },
        _interactColor: gu.colors.marker,
      } + fields },
    ], children=[
      gu.arrow('Arrow', name + 'Arrow'),
      gu.line('Line', name + 'Line'),
    ]),

  // The gate's visit: the gate bench first in _toolBenches, _moneyDropZone,
  // _moneyNeededIfCheckMoney, _workerZone, _nextStationTutoSequence (the
  // washing visit) and _gateFTUE (the gate's flow, which waits to be played).
  gate(name, fields)::
    $.tutorial(name, 'Garage.GateTutoSequence', { _checkMoney: true } + fields),

  // The washing station's visit: its jet step follows the hire through
  // _workerUnlockZone and points at _waterJetBench.
  washing(name, fields)::
    $.tutorial(name, 'Garage.WashingTutoSequence', { _hasAStepAfterBaseTuto: true } + fields),
}
