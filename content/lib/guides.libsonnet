// The guidance of a first visit: the arrow that floats over the next thing
// to touch, the line painted on the ground from the player to it, and the
// tutorial object that decides what comes next. Each tutorial has its own
// arrow and line, and its object's name is the key under which the game
// remembers that it was shown, so it is never a station's name.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

local ref(id) = { '$ref': id };

{
  colors:: { arrow: '#ff5a4e', outline: '#ffffff', line: '#ff8a6e', marker: '#ffd84d' },

  // A fat arrow pointing down over its object's origin, which the tutorial
  // moves onto each target on the ground. At the bottom of its bob the tip
  // is 0.7 over the head of a character standing on the target (1.85 with
  // a cap): lower, the view from above puts the head behind the cone; coral
  // red and white stand out on the yellow, blue and grey of the lanes. It
  // starts out of sight: the tutorial pops it in when there is something to
  // point at. The bob moves the child, never the arrow itself, which the
  // tutorial moves and pops.
  arrow(name, id)::
    local rest = 3.35;  // the tip 0.8 below this
    s.object(name, id=id, components=[
      { type: 'TutoArrow', fields: { _tweenAnimations: [ref(id + 'Bob')], _moveSpeed: 9 } },
    ], children=[
      s.object('Point', id=id + 'Bob', position=[0, rest, 0], components=[
        { type: 'TweenAnimations.TweenLocalMoveY', fields: {
          playOnCreate: true,
          duration: 0.6,
          ease: 'InOutSine',
          loops: -1,
          loopType: 'Yoyo',
          startY: rest,
          endY: rest + 0.45,
        } },
      ], children=[
        // Leaning towards the camera, so that the view from above shows the
        // head under the shaft rather than the rim's top alone.
        s.object('Lean', children=[
          p.box('Shaft', [0.5, 1.1, 0.5], $.colors.arrow, position=[0, 0.75, 0], radius=0.18),
          p.mesh('Head', 'Cone', { radius: 0.8, height: 1.0, segments: 18, color: $.colors.arrow }, [0, -0.3, 0], rotation=[180, 0, 0]),
          p.mesh('Rim', 'Cylinder', { radius: 0.83, height: 0.12, segments: 18, color: $.colors.outline }, [0, 0.22, 0]),
        ]) + { rotation: { euler: [-30, 0, 0] } },
      ]),
    ]) + { scale: [0, 0, 0] },

  // The line on the ground, from the player to the target.
  line(name, id)::
    s.object(name, id=id, components=[
      { type: 'Engine.LineRenderer', fields: {
        useWorldSpace: true,
        startWidth: 0.3,
        endWidth: 0.3,
        startColor: $.colors.line + 'cc',
        endColor: '#ffffffcc',
      } },
    ]),

  // A tutorial of `type` named `name` with its own arrow and line (objects
  // named `name` + 'Arrow' and + 'Line'), guiding `player` through `fields`.
  tutorial(name, type, player, fields)::
    [
      s.object(name, id=name, components=[
        { type: type, fields: {
          _tutoArrow: ref(name + 'Arrow'),
          _tutoLine: ref(name + 'Line'),
          _player: ref(player),
          _currencyRef: { '$asset': 'Money' },
          _interactColor: $.colors.marker,
        } + fields },
      ]),
      $.arrow(name + 'Arrow', name + 'Arrow'),
      $.line(name + 'Line', name + 'Line'),
    ],

  // A first-time flow on an object of its own: `steps` are lists of
  // conditions made by `condition`.
  flow(name, id, station, steps, autoStart=true)::
    s.object(name, id=id, components=[
      { type: 'Garage.FTUEManager', fields: {
        _name: id + '_',
        _autoStart: autoStart,
        [if station != null then 'Station']: ref(station),
        _steps: [{ Conditions: st } for st in steps],
      } },
    ]),

  // A step's condition: the zone (an id) must reach `level`.
  condition(zone, level=1, unlock=false, optional=false, dontHide=false, noCam=false):: {
    UnlockZone: ref(zone),
    LevelNeeded: level,
    Unlock: unlock,
    IsOptional: optional,
    DontHide: dontHide,
    NoCam: noCam,
  },
}
