// The toolkit's patterns as a scene places them: a list of copies of one
// laid-out row, the event bus's bell and its counters, a traffic light and
// a blinking sign run by state machines, and a shelf of stickers kept in a
// saveable store. No world places them.
local a = import 'asset.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local c = sc.palette;
local ns = 'BriskTools.Core.DesignPatterns.Examples.';

{
  // Element and store assets of the sticker shelf.
  sticker(guid, name):: a.asset(ns + 'Sticker', { guid: guid, _name: name }),
  stickerStore(saveName, stickers)::
    a.asset(ns + 'StickerStore', { saveName: saveName, elements: [{ '$asset': n } for n in stickers] }),

  // A cream panel with a heading pill at its top.
  panel(name, title, pos, size, children=[])::
    sc.rect(name, [0.5, 1], [0.5, 1], pos, size, pivot=[0.5, 1], components=[sc.panelImage(c.cream)], children=[
      sc.rect('Heading',
              [0.5, 1],
              [0.5, 1],
              [0, -10],
              [520, 80],
              pivot=[0.5, 1],
              components=[sc.pillImage(c.navy)],
              children=[sc.label('Text', title, 40, c.gold, margin=8) + { position: [0, 3, 0] }]),
    ] + children),

  // Rows copied from the laid-out one into a column; ADD and REMOVE hand
  // out and give back copies.
  prototypeList(name, maxRows=4, startRows=2)::
    sc.rect(name, [0, 0], [1, 1], [0, 0], [0, 0], id=name, components=[
      { type: ns + 'PrototypeList', fields: { _prototype: { '$ref': name + 'Row' }, _maxRows: maxRows, _startRows: startRows } },
    ], children=[
      sc.rect('Rows', [0.5, 1], [0.5, 1], [-150, -110], [560, 300], pivot=[0.5, 1], components=[
        { type: 'Engine.VerticalLayoutGroup', fields: {
          spacing: 10,
          childAlignment: 'UpperCenter',
          childControlWidth: false,
          childControlHeight: false,
          childForceExpandWidth: false,
          childForceExpandHeight: false,
        } },
      ], children=[
        sc.rect('Row', size=[560, 62], id=name + 'Row', components=[
          sc.pillImage(c.blue),
          { type: ns + 'PrototypeRow', fields: { _label: { '$ref': name + 'RowLabel' } } },
        ], children=[sc.label('Label', 'ROW', 30, c.cream, margin=8) + { id: name + 'RowLabel' }]),
      ]),
      sc.button(name + 'Add', 'ADD', [1, 1], [-180, -170], c.green, [sc.call(name, 'AddRow')], [260, 96], 40),
      sc.button(name + 'Remove', 'REMOVE', [1, 1], [-180, -290], c.pink, [sc.call(name, 'RemoveRow')], [260, 96], 40),
    ]),

  // A bell that rings through the event bus and two counters that hear it.
  bell(name)::
    local counter(side, x) =
      sc.rect(name + side, [0.5, 0], [0.5, 0], [x, 80], [260, 90], id=name + side, components=[
        sc.pillImage(c.purple),
        { type: ns + 'BellCounter', fields: { _label: { '$ref': name + side + 'Label' }, _format: side + ' {}' } },
      ], children=[sc.label('Label', side + ' 0', 34, c.cream, margin=8) + { id: name + side + 'Label' }]);
    sc.rect(name, [0, 0], [1, 1], [0, 0], [0, 0], id=name, components=[{ type: ns + 'BellRinger' }], children=[
      sc.button(name + 'Ring', 'RING', [0.5, 0], [-300, 125], c.orange, [sc.call(name, 'Ring')], [240, 96], 40),
      counter('LEFT', 20),
      counter('RIGHT', 300),
    ]),

  // Three lamps lit in turn by a component state machine, and a sign that
  // blinks by a light one.
  lights(name)::
    local lamp(n, x) = sc.rect(name + n,
                               [0.5, 0.5],
                               [0.5, 0.5],
                               [x, -30],
                               [110, 110],
                               id=name + n,
                               components=[sc.image('DiscIcon', '#333340', raycast=false)]);
    local state(n, color, duration, next) = { type: ns + 'TrafficLightState', fields: {
      _lamp: { '$ref': name + n },
      _litColor: color,
      _darkColor: '#333340',
      _duration: duration,
      _next: next,
    } };
    sc.rect(name, [0, 0], [1, 1], [0, 0], [0, 0], children=[
      sc.rect(name + 'Box', [0.5, 0.5], [0.5, 0.5], [-230, -30], [420, 150], components=[
        sc.pillImage(c.ink),
        { type: ns + 'TrafficLight', fields: { _initial: 0 } },
        state('Red', c.pink, 1.2, 1),
        state('Green', c.green, 1.2, 2),
        state('Amber', c.orange, 0.5, 0),
      ]),
      lamp('Red', -360),
      lamp('Amber', -230),
      lamp('Green', -100),
      sc.rect(name + 'Sign', [0.5, 0.5], [0.5, 0.5], [230, -30], [300, 120], id=name + 'Sign', components=[
        sc.pillImage(c.gold),
        { type: ns + 'BlinkingSign', fields: {
          _sign: { '$ref': name + 'Sign' },
          _onColor: c.gold,
          _offColor: '#8a8074',
        } },
      ], children=[sc.label('Label', 'OPEN', 52, c.cream, margin=8)]),
    ]),

  // The sticker shelf: a label a sticker, and COLLECT, which takes the next
  // missing one and saves (and empties the shelf once all are owned).
  shelf(name, store)::
    local line(i) = sc.rect('Sticker' + i, [0.5, 1], [0.5, 1], [-150, -130 - 78 * i], [560, 66], components=[
      sc.pillImage(c.blue),
    ], children=[sc.label('Label', '', 32, c.cream, margin=8) + { id: name + 'Sticker' + i }]);
    sc.rect(name, [0, 0], [1, 1], [0, 0], [0, 0], id=name, components=[
      { type: ns + 'StickerShelf', fields: {
        _store: { '$asset': store },
        _labels: [{ '$ref': name + 'Sticker' + i } for i in [0, 1, 2]],
      } },
    ], children=[line(i) for i in [0, 1, 2]] + [
      sc.button(name + 'Collect', 'COLLECT', [1, 1], [-180, -210], c.green, [sc.call(name, 'Collect')], [260, 96], 40),
    ]),
}
