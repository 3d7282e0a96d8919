// The debug console's aids as a scene places them: the hand that follows the
// finger for screen recordings, the sliding switch and the colour picker
// with its palette row. No world places them.
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local w = import 'widgets.libsonnet';
local c = sc.palette;

{
  // The hand pictures, each placed so that its fingertip sits on the finger.
  handAssets:: [
    { sprite: { '$asset': 'HandIcon' }, offset: [6, -17] },
    { sprite: { '$asset': 'HandPointIcon' }, offset: [4, -17] },
  ],

  // The hand cursor: a ring under the finger and the hand picture over it,
  // 40 units across until a held finger scales it by its size. Put it last
  // on an overlay canvas of its own, so that it draws over everything.
  uaHand(name='UAHand', speed=10, size=5)::
    sc.rect(name, [0, 0], [0, 0], [-200, -200], [40, 40], id=name, components=[
      { type: 'BriskTools.Vesper.UAHand', fields: {
        'self': { '$ref': name },
        circleRT: { '$ref': name + 'Circle' },
        handRT: { '$ref': name + 'Picture' },
        handImage: { '$ref': name + 'Picture' },
        speed: speed,
        size: size,
        assets: $.handAssets,
      } },
    ], children=[
      sc.rect('Circle', size=[36, 36], id=name + 'Circle', components=[sc.image('TouchRingIcon', raycast=false)]),
      sc.rect('Picture', pos=$.handAssets[0].offset, size=[40, 40], id=name + 'Picture', components=[
        sc.image('HandIcon', raycast=false),
      ]),
    ]),

  // A sliding switch: a pill track in the state's colour, a round knob and
  // the state's label on the side the knob leaves free. It starts off, as
  // the switch does until someone initialises it; a tap presses it.
  niceToggle(name, anchor, pos, onText='ON', offText='OFF', instant=false)::
    local set(text, back) = { text: text, textColor: c.cream, backColor: back };
    local travel = 220 / 2 - 76 / 2 + 20;
    sc.rect(name, anchor, anchor, pos, [220, 84], id=name, components=[
      sc.pillImage(c.pink),
      { type: 'Engine.Button', fields: { targetGraphic: { '$ref': name }, onClick: [sc.call(name, 'Press')] } },
      { type: 'BriskTools.Vesper.NiceToggle', fields: {
        centerRT: { '$ref': name + 'Knob' },
        backImage: { '$ref': name },
        backRT: { '$ref': name },
        text: { '$ref': name + 'Label' },
        trueSet: set(onText, c.green),
        falseSet: set(offText, c.pink),
        instant: instant,
      } },
    ], children=[
      sc.rect('Label', [0, 0], [1, 1], [0, 2], [-60, 0], children=[]) + {
        components+: [{ type: 'Engine.Text', fields: {
          text: offText,
          fontSize: 34,
          alignment: 'MiddleRight',
          color: c.cream,
          outlineColor: c.ink,
          outlineWidth: 0.2,
        } }],
        id: name + 'Label',
      },
      sc.rect('Knob', pos=[-travel, 0], size=[76, 76], id=name + 'Knob', components=[
        sc.image('DiscIcon', raycast=false),
      ]),
    ]),

  // The palette pictures the picker offers, in button order.
  palettes:: ['Rainbow', 'Toy', 'Grey'],

  // The colour picker: the palette picture with its aim, the hexadecimal
  // text over a preview, the palette row and validate and cancel. Its
  // Initialize builds the row; the scene binds it to a button.
  colorPicker(name, anchor, pos)::
    sc.rect(name, anchor, anchor, pos, [560, 840], id=name, components=[
      sc.panelImage(c.navy),
      { type: 'BriskTools.Vesper.ColorPicker', fields: {
        textureRectTransform: { '$ref': name + 'Picture' },
        aimRT: { '$ref': name + 'Aim' },
        textureImage: { '$ref': name + 'Picture' },
        inputfield: { '$ref': name + 'Hexa' },
        paletteButtonTemplate: { '$ref': name + 'PaletteButton' },
        paletteHolder: { '$ref': name + 'Palettes' },
        previews: [{ '$ref': name + 'Preview' }],
        sensitivity: 1,
        textures: [{ '$asset': p } for p in $.palettes],
      } },
    ], children=[
      sc.rect('Picture', [0.5, 1], [0.5, 1], [0, -250], [440, 440], id=name + 'Picture', components=[
        sc.image($.palettes[0]),
      ], children=[
        sc.rect('Aim', size=[44, 44], id=name + 'Aim', components=[sc.image('TouchRingIcon', raycast=false)]),
      ]),
      sc.rect('Preview', [0.5, 1], [0.5, 1], [0, -530], [440, 90], id=name + 'Preview', components=[
        sc.pillImage('#ffffff'),
      ], children=[
        // The colour as text; typing one and ending the edit takes it.
        w.inputField(name + 'Hexa',
                     [0.5, 0.5],
                     [0, 0],
                     size=[300, 80],
                     value='#FFFFFF',
                     fontSize=44,
                     characterLimit=9,
                     color='#00000000',
                     textColor=c.ink,
                     onEndEdit=[sc.call(name, 'TrySetColor')]),
      ]),
      sc.rect('Palettes', [0.5, 0], [0.5, 0], [0, 200], [440, 90], id=name + 'Palettes', components=[
        { type: 'Engine.HorizontalLayoutGroup', fields: {
          spacing: 16,
          childAlignment: 'MiddleCenter',
          childControlWidth: false,
          childControlHeight: false,
          childForceExpandWidth: false,
          childForceExpandHeight: false,
        } },
      ]),
      // Copied once a palette into the row.
      sc.rect('PaletteButton', size=[130, 80], id=name + 'PaletteButton', active=false, components=[
        sc.image($.palettes[0]),
        { type: 'Engine.Button', fields: { targetGraphic: { '$ref': name + 'PaletteButton' } } },
        { type: 'BriskTools.Vesper.PaletteButton', fields: {
          image: { '$ref': name + 'PaletteButton' },
          button: { '$ref': name + 'PaletteButton' },
          text: { '$ref': name + 'PaletteButtonLabel' },
        } },
      ], children=[
        sc.label('Label', '', 26, c.cream) + { id: name + 'PaletteButtonLabel' },
      ]),
      sc.button(name + 'Cancel', 'CANCEL', [0.5, 0], [-130, 80], c.pink, [sc.call(name, 'Cancel')], [230, 96], 40),
      sc.button(name + 'Validate', 'OK', [0.5, 0], [130, 80], c.green, [sc.call(name, 'Validate')], [230, 96], 40),
    ]),
}
