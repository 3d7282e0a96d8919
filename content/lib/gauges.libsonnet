// The gauges of the player's mini-games, floating over a character and
// turning to the camera: chunky pieces with a dark outline, drawn with
// vector shapes and icons. Each function gives one gauge's object; ids of
// its pieces start with `key`, so several gauges can share a scene.
//
// The gauges turn their +Z side to the camera, so the shapes are seen from
// behind (shapes are drawn from both sides): +X shows on the left, and
// anything that must read the right way round, like a label, sits under a
// holder turned half a turn.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

{
  colors:: {
    outline: '#3b2f4f',
    panel: '#f7f1e3',
    track: '#d8cfbf',
    fill: '#5fdc6b',
    hold: '#3d8be0',
    perfect: '#ffd84d',
    cross: '#e84c3d',
    crossPanel: '#ffe1dc',
    bar: '#f2994a',
    ring: [0.16, 0.14, 0.22, 1],
    cursor: '#3d8be0',
    nut: '#ffd84d',
    nutDone: '#5fdc6b',
  },

  // A disc or ring; thickness 0 fills it. Higher `order` draws later.
  disc(name, radius, color, thickness=0, start=0, end=6.2832, order=0, id=null, position=null, children=[])::
    s.object(name, id=id, position=position, children=children, components=[
      { type: 'Engine.Disc', fields: {
        radius: radius,
        thickness: thickness,
        startAngle: start,
        endAngle: end,
        color: color,
        sortingOrder: order,
        materials: [{ '$asset': 'GaugeShape' }],
      } },
    ]),
  line(name, from, to, thickness, color, order=0, id=null)::
    s.object(name, id=id, components=[
      { type: 'Engine.Line', fields: {
        start: from,
        end: to,
        thickness: thickness,
        color: color,
        sortingOrder: order,
        materials: [{ '$asset': 'GaugeShape' }],
      } },
    ]),
  rect(name, size, color, corner=0, order=0, id=null, position=null, children=[])::
    s.object(name, id=id, position=position, children=children, components=[
      { type: 'Engine.Rectangle', fields: {
        width: size[0],
        height: size[1],
        cornerRadius: corner,
        color: color,
        sortingOrder: order,
        materials: [{ '$asset': 'GaugeShape' }],
      } },
    ]),
  sprite(name, icon, size, order=0, id=null, position=null, color=null)::
    s.object(name, id=id, position=position, components=[
      { type: 'Engine.SpriteRenderer', fields: {
        sprite: { '$asset': icon },
        size: [size, size],
        sortingOrder: order,
        [if color != null then 'color']: color,
      } },
    ]),

  // A tapping hand beside a gauge; its gauge shows and hides it.
  hand(id, position, size=0.55)::
    s.object('HandTuto', id=id, position=position, active=false, components=[
      { type: 'Engine.Animator', fields: { controller: { '$asset': 'HandHintTap' } } },
    ], children=[
      $.sprite('Icon', 'HandIcon', size, order=9),
    ]),

  // An outlined round panel: what a circular gauge's background scales.
  local panel(name, radius, color, id, order=0) =
    $.disc(name, radius + 0.07, $.colors.outline, order=order, id=id, children=[
      $.disc('Face', radius, color, order=order + 1),
      $.disc('Track', radius * 0.72, $.colors.track, thickness=radius * 0.3, order=order + 2),
    ]),

  // The automatic gauge: a fill sweeping round a cream panel, or a red
  // cross on a pink one when the bench cannot be used.
  interaction(key, position, radius=0.36)::
    s.object('InteractionUI', position=position, components=[
      { type: 'Garage.InteractionUI', fields: {
        _backgrounds: [{ '$ref': key + 'usable' }, { '$ref': key + 'unusable' }],
        _fillAmount: { '$ref': key + 'fill' },
        _cross: [{ '$ref': key + 'crossA' }, { '$ref': key + 'crossB' }],
      } },
    ], children=[
      panel('Usable', radius, $.colors.panel, key + 'usable'),
      panel('Unusable', radius, $.colors.crossPanel, key + 'unusable'),
      $.disc('Fill', radius * 0.72, $.colors.fill, thickness=radius * 0.3, order=4, id=key + 'fill'),
      $.line('CrossA', [-0.15, -0.15, 0], [0.15, 0.15, 0], 0.11, $.colors.cross, order=5, id=key + 'crossA'),
      $.line('CrossB', [-0.15, 0.15, 0], [0.15, -0.15, 0], 0.11, $.colors.cross, order=5, id=key + 'crossB'),
    ]),

  // The press-and-hold fill: a blue fill, golden arcs round the perfect
  // point, the tapping hand, and "Perfect!" popping up on a good release.
  pressed(key, position, radius=0.4)::
    local arc(name, r, thickness, color, order) =
      $.disc(name, r, color, thickness=thickness, start=4, end=4.4, order=order, id=key + name);
    s.object('PressedInteractionUI', position=position, components=[
      { type: 'Garage.PressedInteractionUI', fields: {
        _backgrounds: [{ '$ref': key + 'back' }],
        _fillAmount: { '$ref': key + 'fill' },
        _perfectZones: [{ '$ref': key + 'PerfectOutline' }, { '$ref': key + 'PerfectArc' }],
        _handTuto: { '$ref': key + 'hand' },
        _perfectFillFeedback: { '$ref': key + 'feedback' },
      } },
    ], children=[
      panel('Back', radius, $.colors.panel, key + 'back'),
      $.disc('Fill', radius * 0.72, $.colors.hold, thickness=radius * 0.3, order=4, id=key + 'fill'),
      arc('PerfectOutline', radius * 1.02, 0.17, $.colors.outline, 5),
      arc('PerfectArc', radius * 1.02, 0.09, $.colors.perfect, 6),
      $.hand(key + 'hand', [-0.4, -0.4, 0.02]),
      // Turned half a turn so that the label reads the right way round.
      s.object('PerfectFeedback', id=key + 'feedback', position=[0, radius + 0.32, 0], components=[
        { type: 'Engine.Animator', fields: { controller: { '$asset': 'PerfectFeedback' } } },
      ], children=[
        s.object('Label', children=[
          s.object('Canvas', components=[
            { type: 'Engine.RectTransform', fields: { sizeDelta: [360, 90] } },
            { type: 'Engine.Canvas', fields: { renderMode: 'WorldSpace', sortingOrder: 10 } },
          ], children=[
            s.object('Text', components=[
              { type: 'Engine.RectTransform', fields: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] } },
              { type: 'Engine.Text', fields: {
                text: 'Perfect!',
                fontSize: 52,
                alignment: 'MiddleCenter',
                color: $.colors.perfect,
                outlineColor: $.colors.outline,
                outlineWidth: 0.3,
              } },
            ]),
          ]) + { rotation: { euler: [0, 180, 0] }, scale: [0.0055, 0.0055, 0.0055] },
        ]) + { scale: [0, 0, 0] },
      ]),
    ]),

  // The rapid-tap bar: an orange fill rising in an outlined cream bar with
  // line marks, and the tapping hand. Sizes follow the gauge's defaults (a
  // full fill is 1.65 high), so the whole bar is drawn at `scale`.
  bar(key, position, scale=0.6)::
    local bottom = 0.06;  // the fill's lower edge over the background's
    s.object('GaugeUI', position=position, components=[
      { type: 'Garage.GaugeUI', fields: {
        _linesFolder: { '$ref': key + 'lines' },
        _border: { '$ref': key + 'border' },
        _background: { '$ref': key + 'background' },
        _fillAmount: { '$ref': key + 'fill' },
        _handTuto: { '$ref': key + 'hand' },
      } },
    ], children=[
      $.rect('Border', [0.62, 1.95], $.colors.outline, corner=0.3, id=key + 'border'),
      $.rect('Background', [0.46, 1.79], $.colors.panel, corner=0.22, order=1, id=key + 'background'),
      // Made at its empty height with its lower edge just over the background's.
      $.rect('Fill',
             [0.34, 0.15],
             $.colors.bar,
             corner=0.12,
             order=2,
             id=key + 'fill',
             position=[0, -1.79 / 2 + bottom + 0.075, 0]),
      s.object('Lines', id=key + 'lines', children=[
        $.line('Mark' + i, [-0.17, -0.9 + i * 0.45, 0], [0.17, -0.9 + i * 0.45, 0], 0.05, $.colors.outline, order=3)
        for i in [1, 2, 3]
      ]),
      $.hand(key + 'hand', [-0.6, -0.6, 0.02], size=0.9),
    ]) + { scale: [scale, scale, scale] },

  // The tap-timing ring: lug nuts round a wheel rim and a blue cursor
  // turning past them. `targets` nuts sit evenly round the ring.
  ring(key, position, targets=4, radius=0.8, scale=0.55)::
    s.object('TapTimingInteractionUI', position=position, components=[
      { type: 'Garage.TapTimingInteractionUI', fields: {
        _targetStartColor: $.colors.nut,
        _targetEndColor: $.colors.nutDone,
        _radius: radius,
        _tapTargets: [
          {
            Target: { '$ref': key + 'target' + j },
            TargetSprite: { '$ref': key + 'nut' + j },
            TargetBG: { '$ref': key + 'socket' + j },
          }
          for j in std.range(0, targets - 1)
        ],
        _cursor: { '$ref': key + 'cursor' },
        _cursorDisc: { '$ref': key + 'cursorDisc' },
        _jante: { '$ref': key + 'rim' },
        _bgDisc: { '$ref': key + 'bg' },
        _innerDisc: { '$ref': key + 'inner' },
        _handTuto: { '$ref': key + 'hand' },
      } },
    ], children=[
      $.disc('Background', radius + 0.42, $.colors.ring, order=0, id=key + 'bg'),
      $.sprite('Rim', 'RimIcon', 2 * radius + 0.5, order=1, id=key + 'rim'),
      $.disc('Inner', radius, [1, 1, 1, 0.55], thickness=0.07, order=2, id=key + 'inner'),
    ] + [
      s.object('Target' + j, id=key + 'target' + j, children=[
        $.sprite('Socket', 'NutSocketIcon', 0.62, order=3, id=key + 'socket' + j),
        $.sprite('Nut', 'NutIcon', 0.5, order=4, id=key + 'nut' + j),
      ])
      for j in std.range(0, targets - 1)
    ] + [
      s.object('Cursor', id=key + 'cursor', position=[radius, 0, 0], children=[
        $.disc('Disc', 0.2, $.colors.cursor, order=6, id=key + 'cursorDisc'),
      ]),
      $.hand(key + 'hand', [-1.0, -1.0, 0.02], size=1.0),
    ]) + { scale: [scale, scale, scale] },
}
