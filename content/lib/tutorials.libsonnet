// The guided first visits. Each visit is one object holding its component,
// its floating arrow and its ground line, so that switching the visit off
// takes the arrow and the line with it. The object's name is the visit's
// once-per-install key: never a station's name.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

{
  colors:: {
    arrow: '#ffb41f',
    arrowTip: '#ff8c1a',
    line: '#fff3b0',
    marker: '#ffd23f',
  },

  // The arrow points down at its object's origin. The visit moves the
  // object and pops it in and out; the idle bob runs on a child so the two
  // never write the same property.
  arrow(name, id)::
    s.object(name, id=id, components=[
      { type: 'TutoArrow', fields: { _tweenAnimations: [{ '$ref': id + 'Bob' }], _moveSpeed: 9 } },
    ], children=[
      s.object('Bob', id=id + 'Bob', position=[0, 2, 0], components=[
        { type: 'TweenAnimations.TweenLocalMoveY', fields: {
          playOnCreate: true,
          duration: 0.6,
          ease: 'InOutSine',
          loops: -1,
          loopType: 'Yoyo',
          startY: 2,
          endY: 2.6,
        } },
      ], children=[
        p.mesh('Head',
               'Cone',
               { radius: 0.65, height: 0.95, segments: 20, color: $.colors.arrowTip },
               position=[0, 0.48, 0],
               rotation=[180, 0, 0],
               castShadows=false),
        p.cylinder('Shaft', 0.26, 1, $.colors.arrow, position=[0, 1.4, 0]),
      ]),
    ]) + { scale: [0, 0, 0] },  // out of sight until the visit shows it

  // The line from the player to the target, drawn just above the ground.
  line(name, id)::
    s.object(name, id=id, components=[
      { type: 'Engine.LineRenderer', fields: {
        useWorldSpace: true,
        startWidth: 0.28,
        endWidth: 0.12,
        startColor: $.colors.line,
        endColor: $.colors.arrow,
      } },
    ]),

  // A visit of the given component type: fields are its own settings
  // (_player, _lane, _toolBenches, _currencyRef, _unlockZone, ...).
  tutorial(name, type, fields)::
    s.object(name, id=name, components=[
      { type: type, fields: {
        _tutoArrow: { '$ref': name + 'Arrow' },
        _tutoLine: { '$ref': name + 'Line' },
        _interactColor: $.colors.marker,
      } + fields },
    ], children=[
      $.arrow('Arrow', name + 'Arrow'),
      $.line('Line', name + 'Line'),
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
