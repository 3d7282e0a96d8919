// The on-screen movement stick, in either skin, for an overlay canvas.
// Each stick's pictures let touches through, so a finger on the stick is
// not a finger on the UI.
local s = import 'scene.libsonnet';

local rect(anchor, pos, size) = {
  type: 'Engine.RectTransform',
  fields: { anchorMin: anchor, anchorMax: anchor, anchoredPosition: pos, sizeDelta: size },
};
local picture(name, id, sprite, size, color='#ffffff') =
  s.object(name, id=id, components=[
    rect([0.5, 0.5], [0, 0], [size, size]),
    { type: 'Engine.Image', fields: { sprite: { '$asset': sprite }, color: color, raycastTarget: false } },
  ]);

{
  // A stick at home `home` canvas units up from the bottom centre. type is
  // Default, Follow, Fixed or Reset; radius is in centimetres; the sizes of
  // its pictures are set from the radius when it activates.
  stick(name, skin, id, type='Reset', radius=1.2, home=[0, 430], stick={}, skinFields={})::
    s.object(name, id=id, components=[
      rect([0.5, 0], home, [0, 0]),
      { type: 'Engine.CanvasGroup', fields: { interactable: false, blocksRaycasts: false } },
      {
        type: 'BriskTools.VirtualJoysticks.VirtualJoystick',
        fields: { movementRadius: radius, joystickType: type } + stick,
      },
      {
        type: 'BriskTools.VirtualJoysticks.Skins.' + skin,
        fields: {
          mainCanvasGroup: { '$ref': id },
          rootRectTransfrom: { '$ref': id },
          centerRectTransfrom: { '$ref': id + 'Base' },
          stickRectTransfrom: { '$ref': id + 'Knob' },
        } + skinFields,
      },
    ], children=[
      picture('Base', id + 'Base', 'JoystickBaseIcon', 200),
      picture('Knob', id + 'Knob', 'JoystickKnobIcon', 100),
    ]),

  // A base disc and a knob that follows the finger; limit is Center, EdgeIn
  // or EdgeOut (where the knob stops against the rim).
  default(name='Joystick', id='joystick', type='Reset', radius=1.2, home=[0, 430], limit='Center', stick={})::
    self.stick(name, 'Default', id, type, radius, home, stick, { limitType: limit, stickFactorRadius: 0.45 }),

  // A knob that stays on the base and stretches toward the finger.
  stretchy(name='Joystick', id='joystick', type='Reset', radius=1.2, home=[0, 430], stick={})::
    self.stick(name, 'Stretchy', id, type, radius, home, stick, { stickFactorRadius: 0.5 }),
}
