// Building blocks of UI tweens: preset assets, their curves, and the
// screens' animated button.
local sc = import 'screens.libsonnet';

{
  // A curve from keys [time, value, inTangent, outTangent].
  curve(keys):: { keys: [{ time: k[0], value: k[1], inTangent: k[2], outTangent: k[3] } for k in keys] },
  // Up past 1, then settling on it: a pop.
  overshoot:: $.curve([[0, 0, 0, 3.6], [0.65, 1.12, 0, 0], [1, 1, 0, 0]]),
  // Fast, then easing into the end.
  easeOut:: $.curve([[0, 0, 0, 2.2], [1, 1, 0, 0]]),
  // Out to 1 half way and back to 0: a bounce, which leaves the rect as it found it.
  bump:: $.curve([[0, 0, 0, 4], [0.4, 1, 0, 0], [1, 0, -1, 0]]),

  // A preset asset: kind is Scale, Bounce, Slide, SlideScale, SlideSpin,
  // SlideSpinScale, Spin, SpinScale or Fade; playBack is PlayOnce, Loop or PingPong.
  preset(kind, duration, curve, playBack='PlayOnce', fields={}):: {
    type: 'BriskTools.Menus.Animations.' + kind + 'Settings',
    fields: { _duration: duration, _curve: curve, _playBackType: playBack } + fields,
  },

  // Components that play presets with no code, on the rect of their own
  // object: one preset (delay: null keeps the preset's own; ended is a list
  // of calls raised after its first pass), a list played one after another,
  // presets on other rects at once (members of target id, preset and
  // delay), and a steady turn about an axis of the object's own (mode is
  // FixedTime, Time or UnscaledTime; speed in degrees a second).
  player(preset, delay=null, ended=[], playWhenEnabled=true):: {
    type: 'BriskTools.Menus.Animations.AnimationPlayer',
    fields: {
      AnimationToPlay: { '$asset': preset },
      [if delay != null then 'OverrideDelay']: true,
      [if delay != null then 'Delay']: delay,
      _endCallBack: ended,
      PlayWhenEnabled: playWhenEnabled,
    },
  },
  sequencePlayer(presets, playWhenEnabled=true):: {
    type: 'BriskTools.Menus.Animations.AnimationSequencePlayer',
    fields: { AnimationsToPlay: [{ '$asset': p } for p in presets], PlayWhenEnabled: playWhenEnabled },
  },
  dispatcher(members, playWhenEnabled=true):: {
    type: 'BriskTools.Menus.Animations.AnimationDispatcher',
    fields: {
      Dispatch: [{
        Target: { '$ref': m.target },
        Setting: { '$asset': m.preset },
        [if std.objectHas(m, 'delay') then 'OverrideDelay']: true,
        [if std.objectHas(m, 'delay') then 'Delay']: m.delay,
      } for m in members],
      PlayWhenEnabled: playWhenEnabled,
    },
  },
  rotator(speed=60, axis=[0, 0, 1], mode='FixedTime', invert=false):: {
    type: 'BriskTools.Menus.Animations.AutoRotator',
    fields: { _mode: mode, _axis: axis, _angularSpeed: speed, _invert: invert },
  },

  // The screens' button: a chunky pill with bold outlined text that pops in,
  // bounces now and then, squashes on a tap and buzzes lightly. clicked is a
  // list of calls bound to its Clicked event.
  menuButton(name, text, anchor, pos, color, clicked=[], size=[360, 140], fontSize=60, id=name)::
    sc.rect(name, anchor, anchor, pos, size, id=id, components=[
      sc.pillImage(color),
      { type: 'Engine.Button', fields: { targetGraphic: { '$ref': id } } },
      { type: 'BriskTools.Menus.Utils.MenuButton', fields: {
        Clicked: clicked,
        _enableAnimation: { '$asset': 'ButtonPop' },
        _activeAnimation: { '$asset': 'ButtonIdle' },
        _clickAnimation: { '$asset': 'ButtonClick' },
        _clickHaptic: 'LightImpact',
      } },
    ], children=[sc.label('Label', text, fontSize, margin=12) + { position: [0, 6, 0] }]),

  // A button that plays a rewarded video under the placement: its ready face
  // while a video can play, its fetching face while it waits for one;
  // success and fail are lists of calls.
  rvButton(name,
           text,
           anchor,
           pos,
           color,
           placement,
           success=[],
           fail=[],
           size=[420, 150],
           fontSize=56,
           id=name,
           icon='StarIcon')::
    sc.rect(name, anchor, anchor, pos, size, id=id, components=[
      sc.pillImage(color),
      { type: 'Engine.Button', fields: { targetGraphic: { '$ref': id } } },
      { type: 'BriskTools.Menus.Utils.RewardedVideoButton', fields: {
        _enableAnimation: { '$asset': 'ButtonPop' },
        _activeAnimation: { '$asset': 'ButtonIdle' },
        _clickAnimation: { '$asset': 'ButtonClick' },
        _clickHaptic: 'LightImpact',
        _placementName: placement,
        _readyObject: { '$ref': id + 'Ready' },
        _fetchingObject: { '$ref': id + 'Fetching' },
        OnRvSuccess: success,
        OnRvFail: fail,
      } },
    ], children=[
      sc.fill('Ready', id=id + 'Ready', children=[
        sc.rect('Icon', [0, 0.5], [0, 0.5], [70, 4], [96, 96], components=[sc.image(icon, raycast=false)]),
        sc.rect('Text', [0, 0], [1, 1], [50, 6], [-120, -20], children=[sc.label('Label', text, fontSize)]),
      ]),
      sc.fill('Fetching', id=id + 'Fetching', children=[
        sc.label('Label', 'LOADING...', fontSize * 0.8, '#c9d3e6', margin=12) + { position: [0, 6, 0] },
      ]),
    ]),
}
