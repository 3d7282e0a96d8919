// The engine's canvas widgets, placed from data: a slider, a one-line text
// input, a dropdown and a vertical scroll view. Each takes a name that is
// also the prefix of the ids its parts are referenced by, so names are unique
// within a scene or template. Sizes are in the canvas's units (a 1080 x 1920
// design under the shared scaler).
local sc = import 'screens.libsonnet';
local c = sc.palette;

{
  local plain(color, raycast=false) = {
    type: 'Engine.Image',
    fields: { color: color, [if !raycast then 'raycastTarget']: false },
  },
  local text(value, size, color, align='MiddleLeft') = {
    type: 'Engine.Text',
    fields: {
      text: value,
      fontSize: size,
      alignment: align,
      color: color,
      wrapping: false,
      raycastTarget: false,
    },
  },

  // A horizontal slider at `value` (0 to 1): a pill bar, its fill and a round
  // handle. onValueChanged, onPointerDown and onPointerUp are lists of calls.
  slider(name,
         anchor,
         pos,
         size=[600, 36],
         value=0,
         barColor=c.navy,
         fillColor=c.blue,
         handleColor=c.gold,
         handleSize=76,
         onValueChanged=[],
         onPointerDown=[],
         onPointerUp=[])::
    sc.rect(name, anchor, anchor, pos, size, id=name, components=[
      sc.pillImage(barColor),
      { type: 'Engine.Slider', fields: {
        value: value,
        fillRect: { '$ref': name + 'Fill' },
        handleRect: { '$ref': name + 'Handle' },
        onValueChanged: onValueChanged,
        onPointerDown: onPointerDown,
        onPointerUp: onPointerUp,
      } },
    ], children=[
      sc.rect('Fill', [0, 0], [value, 1], [0, 0], [0, 0], pivot=[0, 0.5], id=name + 'Fill', components=[
        sc.image('PillIcon', fillColor, sliced=true, raycast=false),
      ]),
      sc.rect('Handle', [value, 0.5], [value, 0.5], [0, 0], [handleSize, handleSize], id=name + 'Handle', components=[
        sc.image('DiscIcon', handleColor, raycast=false),
      ]),
    ]),

  // A one-line text box. onEndEdit gets the text when an edit ends (Enter,
  // Escape or a tap elsewhere); onValueChanged after every change. The text
  // keeps `margin` from the box's sides.
  inputField(name,
             anchor,
             pos,
             size=[600, 110],
             value='',
             placeholder='',
             fontSize=48,
             characterLimit=0,
             color=c.cream,
             textColor=c.ink,
             onValueChanged=[],
             onEndEdit=[],
             onSelect=[],
             onDeselect=[],
             margin=30)::
    sc.rect(name, anchor, anchor, pos, size, id=name, components=[
      sc.panelImage(color),
      { type: 'Engine.InputField', fields: {
        text: value,
        characterLimit: characterLimit,
        textComponent: { '$ref': name + 'Text' },
        placeholder: { '$ref': name + 'Placeholder' },
        caret: { '$ref': name + 'Caret' },
        onValueChanged: onValueChanged,
        onEndEdit: onEndEdit,
        onSelect: onSelect,
        onDeselect: onDeselect,
      } },
    ], children=[
      sc.fill('Placeholder', margin, id=name + 'Placeholder', components=[text(placeholder, fontSize, '#9a93a8')]),
      sc.fill('Text', margin, id=name + 'Text', components=[text(value, fontSize, textColor)], children=[
        sc.rect('Caret', [0, 0], [0, 1], [0, 0], [5, 0], id=name + 'Caret', components=[plain(textColor)]),
      ]),
    ]),

  // A dropdown showing options[value]; its list opens below it (above when
  // there is more room there), up to listHeight tall, and scrolls.
  // onValueChanged gets the chosen index.
  dropdown(name,
           anchor,
           pos,
           options,
           value=0,
           size=[600, 110],
           fontSize=48,
           rowHeight=100,
           listHeight=520,
           color=c.blue,
           listColor=c.cream,
           onValueChanged=[])::
    sc.rect(name, anchor, anchor, pos, size, id=name, components=[
      sc.pillImage(color),
      { type: 'Engine.Dropdown', fields: {
        options: options,
        value: value,
        captionText: { '$ref': name + 'Caption' },
        template: { '$ref': name + 'List' },
        itemTemplate: { '$ref': name + 'Item' },
        onValueChanged: onValueChanged,
      } },
    ], children=[
      sc.rect('Caption', [0, 0], [1, 1], [-30, 4], [-140, 0], id=name + 'Caption', components=[
        text(options[value], fontSize, '#ffffff') + { fields+: { outlineColor: c.ink, outlineWidth: 0.2 } },
      ]),
      sc.rect('Arrow', [1, 0.5], [1, 0.5], [-60, 0], [56, 56], components=[
        sc.image('ArrowIcon', '#ffffff', raycast=false),
      ]) + { rotation: { euler: [0, 0, -90] } },
      sc.rect('List',
              [0, 0],
              [1, 0],
              [0, 0],
              [0, listHeight],
              pivot=[0.5, 1],
              id=name + 'List',
              active=false,
              components=[
                sc.panelImage(listColor),
                { type: 'Engine.ScrollView', fields: {
                  viewport: { '$ref': name + 'Viewport' },
                  content: { '$ref': name + 'Content' },
                } },
              ],
              children=[
                sc.fill('Viewport', 12, id=name + 'Viewport', components=[
                  plain('#ffffff', raycast=true),
                  { type: 'Engine.Mask', fields: { showMaskGraphic: false } },
                ], children=[
                  sc.rect('Content', [0, 1], [1, 1], [0, 0], [0, rowHeight], pivot=[0.5, 1], id=name + 'Content', children=[
                    sc.rect('Item',
                            [0, 1],
                            [1, 1],
                            [0, 0],
                            [0, rowHeight],
                            pivot=[0.5, 1],
                            id=name + 'Item',
                            active=false,
                            components=[
                              plain('#00000000', raycast=true),
                              { type: 'Engine.DropdownItem', fields: {
                                label: { '$ref': name + 'ItemLabel' },
                                checkmark: { '$ref': name + 'ItemCheck' },
                              } },
                            ],
                            children=[
                              sc.rect('Label', [0, 0], [1, 1], [-20, 0], [-120, 0], id=name + 'ItemLabel', components=[
                                text('', fontSize, c.ink),
                              ]),
                              sc.rect('Check', [1, 0.5], [1, 0.5], [-55, 0], [60, 60], id=name + 'ItemCheck', components=[
                                sc.image('CheckIcon', '#ffffff', raycast=false),
                              ]),
                            ]),
                  ]),
                ]),
              ]),
    ]),

  // A panel whose content (children, laid from the top) scrolls up and
  // down in a masked viewport; contentHeight is the content's height, or
  // with fitContent its height follows its children (a growing column).
  scrollView(name, anchor, pos, size, contentHeight, children=[], color=c.cream, margin=16, fitContent=false)::
    sc.rect(name, anchor, anchor, pos, size, id=name, components=[
      sc.panelImage(color),
      { type: 'Engine.ScrollView', fields: {
        viewport: { '$ref': name + 'Viewport' },
        content: { '$ref': name + 'Content' },
        fitContent: fitContent,
      } },
    ], children=[
      sc.fill('Viewport', margin, id=name + 'Viewport', components=[
        plain('#ffffff', raycast=true),
        { type: 'Engine.Mask', fields: { showMaskGraphic: false } },
      ], children=[
        sc.rect('Content',
                [0, 1],
                [1, 1],
                [0, 0],
                [0, contentHeight],
                pivot=[0.5, 1],
                id=name + 'Content',
                children=children),
      ]),
    ]),
}
