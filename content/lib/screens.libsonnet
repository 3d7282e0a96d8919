// Building blocks of the interface: rectangles, chunky nine-sliced panels and
// pills, outlined labels and icon buttons; screen templates with their body,
// the screen registry, the full-screen cover and the settings panel.
local s = import 'scene.libsonnet';

{
  palette:: {
    ink: '#3b2f4f',
    cream: '#fffaf0',
    navy: '#2f3a52',
    blue: '#3d8be0',
    green: '#4fc35a',
    orange: '#f39c34',
    pink: '#e8587a',
    purple: '#8c7cff',
    gold: '#ffd84d',
  },

  // Every canvas scales from a 1080 x 1920 design, between its width and height.
  scaler:: {
    type: 'Engine.CanvasScaler',
    fields: { uiScaleMode: 'ScaleWithScreenSize', referenceResolution: [1080, 1920], matchWidthOrHeight: 0.5 },
  },

  // A rectangle in its parent: anchors, pivot, position and size as the engine reads them.
  rect(name,
       anchorMin=[0.5, 0.5],
       anchorMax=[0.5, 0.5],
       pos=[0, 0],
       size=[100, 100],
       components=[],
       children=[],
       pivot=[0.5, 0.5],
       id=null,
       active=true)::
    s.object(name, id=id, active=active, children=children, components=[
      {
        type: 'Engine.RectTransform',
        fields: { anchorMin: anchorMin, anchorMax: anchorMax, pivot: pivot, anchoredPosition: pos, sizeDelta: size },
      },
    ] + components),
  // Fills its parent, less a margin on every side.
  fill(name, margin=0, components=[], children=[], id=null)::
    $.rect(name, [0, 0], [1, 1], [0, 0], [-2 * margin, -2 * margin], components, children, id=id),

  image(sprite, color='#ffffff', sliced=false, raycast=true):: {
    type: 'Engine.Image',
    fields: {
      sprite: { '$asset': sprite },
      color: color,
      [if sliced then 'type']: 'Sliced',
      [if !raycast then 'raycastTarget']: false,
    },
  },
  // The rounded panel and pill pictures, nine-sliced so their corners keep their size.
  panelImage(color):: $.image('PanelIcon', color, sliced=true),
  pillImage(color):: $.image('PillIcon', color, sliced=true),

  // Bold outlined text filling its parent.
  label(name, text, size, color='#ffffff', outline=$.palette.ink, align='MiddleCenter', margin=0)::
    $.fill(name, margin, components=[
      { type: 'Engine.Text', fields: {
        text: text,
        fontSize: size,
        alignment: align,
        color: color,
        outlineColor: outline,
        outlineWidth: 0.2,
        spriteSet: { '$asset': 'Icons' },
      } },
    ]),

  // A call that data binds to an event.
  call(target, method):: { target: { '$ref': target }, method: method },

  // A pill button with a label; onClick is a list of calls.
  button(name, text, anchor, pos, color, onClick=[], size=[290, 106], fontSize=48)::
    $.rect(name, anchor, anchor, pos, size, id=name, components=[
      $.pillImage(color),
      { type: 'Engine.Button', fields: { targetGraphic: { '$ref': name }, onClick: onClick } },
    ], children=[$.label('Label', text, fontSize, margin=10) + { position: [0, 4, 0] }]),

  // An overlay canvas over the 3D view.
  canvas(name, sortingOrder=0, children=[], components=[])::
    s.object(name, children=children, components=[
      { type: 'Engine.Canvas', fields: { renderMode: 'ScreenSpaceOverlay', sortingOrder: sortingOrder } },
      $.scaler,
    ] + components),

  // A transition asset: kind is Fade, Move, Scale, Pop, MoveAndFade, Wait or Animator.
  transition(kind, fields={}):: { type: 'BriskTools.Menus.Transitions.' + kind, fields: fields },

  // Binds a button to its own screen's method (a screen's root is 'screen').
  onScreen(method):: [$.call('screen', method)],

  // A screen template: its own canvas, and a body that its transitions
  // animate (a rectangle with a canvas group). type is the screen's type,
  // e.g. 'Menus.WorldsMenu'; its ID (the last part) names the template.
  // mode is Persistent, Transient or Managed; tin and tout name transition
  // assets (null: the registry's defaults); showAtStart shows the screen as
  // soon as it is made; fields are the screen component's own.
  screen(type,
         body,
         bodyAnchorMin=[0.5, 0.5],
         bodyAnchorMax=[0.5, 0.5],
         bodySize=[800, 600],
         bodyPivot=[0.5, 0.5],
         tin=null,
         tout=null,
         mode='Persistent',
         sortingOrder=10,
         extra=[],
         components=[],
         showAtStart=false,
         fields={})::
    local id = std.split(type, '.')[std.length(std.split(type, '.')) - 1];
    s.object(id, id='screen', components=[
      { type: 'Engine.Canvas', fields: { renderMode: 'ScreenSpaceOverlay', sortingOrder: sortingOrder } },
      $.scaler,
      { type: type, fields: fields { basics: {
        InstanceMode: mode,
        [if showAtStart then 'ShowAtStart']: true,
        Body: { '$ref': 'body' },
        [if tin != null then 'TransitionIn']: { '$asset': tin },
        [if tout != null then 'TransitionOut']: { '$asset': tout },
      } } },
    ] + components, children=[
      // Transitions place the body in units of its size, so its own position stays 0.
      $.rect('Body', bodyAnchorMin, bodyAnchorMax, [0, 0], bodySize, pivot=bodyPivot, id='body', components=[
        { type: 'Engine.CanvasGroup' },
        { type: 'BriskTools.Menus.Body', fields: { rectTransform: { '$ref': 'body' }, canvasGroup: { '$ref': 'body' } } },
      ], children=body),
    ] + extra),

  // The screen registry: templates are names of template files.
  registry(templates, transitionIn=null, transitionOut=null, tags=[])::
    s.object('MenuManager', components=[
      { type: 'BriskTools.Menus.MenuManager', fields: {
        _menusTemplates: [{ '$template': t } for t in templates],
        [if transitionIn != null then '_defaultTransitionIn']: { '$asset': transitionIn },
        [if transitionOut != null then '_defaultTransitionOut']: { '$asset': transitionOut },
        [if tags != [] then '_menusTags']: tags,
      } },
    ]),

  // The full-screen cover of world loads: a colour fade ('ColorFade') or a
  // round window that shrinks to nothing and grows back ('SpriteMask').
  // The animators get the cover's colour and durations. With hideScreens
  // false a close leaves the screens as they are, for the game to manage.
  cover(mode='ColorFade', color=$.palette.navy, closeDuration=0.5, openDuration=0.5, hideScreens=true)::
    local ease = { keys: [
      { time: 0, value: 0, inTangent: 0, outTangent: 0 },
      { time: 1, value: 1, inTangent: 0, outTangent: 0 },
    ] };
    local bar(name, anchorMin, anchorMax, pivot, id=null) =
      $.rect(name, anchorMin, anchorMax, [0, 0], [8000, 8000], pivot=pivot, id=id, components=[
        { type: 'Engine.Image', fields: { color: color } },
      ]);
    // Bars 8000 units deep round the window cover the screen when it is shut.
    s.object('Transitioner', components=[
      { type: 'Engine.Canvas', fields: { renderMode: 'ScreenSpaceOverlay', sortingOrder: 20000 } },
      $.scaler,
      { type: 'Engine.CanvasGroup' },
      { type: 'BriskTools.Menus.Transitions.Transitioner', fields: {
        _mode: mode,
        _color: color,
        _hideAllMenusOnClosed: hideScreens,
        _sprite: { '$asset': 'HoleIcon' },
        _closeDuration: closeDuration,
        _openDuration: openDuration,
        _closeCurve: ease,
        _openCurve: ease,
      } },
    ], children=[
      $.fill('Fader', id='fader', components=[
        { type: 'Engine.CanvasGroup' },
        { type: 'Engine.Image', fields: { color: color } },
        { type: 'BriskTools.Menus.Transitions.UiFader', fields: {
          _background: { '$ref': 'fader' },
          _closeDuration: closeDuration,
          _openDuration: openDuration,
        } },
      ], children=[
        $.rect('Logo', size=[240, 240], components=[$.image('CarIcon', raycast=false)]),
      ]),
      $.rect('Window', size=[4400, 4400], id='window', active=mode == 'SpriteMask', components=[
        { type: 'Engine.Image', fields: { sprite: { '$asset': 'HoleIcon' }, color: color } },
        { type: 'BriskTools.Menus.Transitions.UiSizeAnimator', fields: {
          _background: { '$ref': 'windowTop' },
          _spriteImage: { '$ref': 'window' },
          _fullSize: [4400, 4400],
          _closeDuration: closeDuration,
          _openDuration: openDuration,
        } },
      ], children=[
        bar('Top', [0, 1], [1, 1], [0.5, 0], 'windowTop'),
        bar('Bottom', [0, 0], [1, 0], [0.5, 1]),
        bar('Left', [0, 0], [0, 1], [1, 0.5]),
        bar('Right', [1, 0], [1, 1], [0, 0.5]),
      ]),
    ]),

  // One switch of the settings panel: a round slot with an on/off picture.
  local toggle(name, on, off, pos) =
    $.rect(name + 'Slot', [0.5, 1], [0.5, 1], pos, [150, 150], pivot=[0.5, 1], components=[
      $.panelImage($.palette.cream),
    ], children=[
      $.rect(name, size=[112, 112], id=name, components=[
        $.image(on + 'Icon'),
        { type: 'Engine.Button', fields: { targetGraphic: { '$ref': name } } },
        { type: 'Garage.SettingToggle', fields: {
          enabledSprite: { '$asset': on + 'Icon' },
          disabledSprite: { '$asset': off + 'Icon' },
        } },
      ]),
    ]),

  // The gear in a corner and its column of music, sound and haptics
  // switches, which drops down from behind it while the panel is open.
  settingsPanel(anchor=[1, 1], pos=[-110, -110])::
    $.rect('SettingsMenu', anchor, anchor, pos, [150, 150], id='settings', components=[
      $.panelImage($.palette.navy),
      { type: 'Engine.Button', fields: { targetGraphic: { '$ref': 'settings' } } },
      { type: 'Garage.SettingsMenu', fields: {
        buttonContainer: { '$ref': 'settingsColumn' },
        settingsIcon: { '$ref': 'settingsGear' },
        animationDuration: 0.25,
        musicToggle: { '$ref': 'MusicToggle' },
        sfxToggle: { '$ref': 'SoundToggle' },
        hapticsToggle: { '$ref': 'HapticsToggle' },
      } },
    ], children=[
      $.rect('Gear', size=[116, 116], id='settingsGear', components=[$.image('SettingsIcon', raycast=false)]),
      // Clips the column: tucked above it, the switches are neither seen nor touched.
      $.rect('Drop', [0.5, 0], [0.5, 0], [0, -14], [170, 3 * 166], pivot=[0.5, 1], components=[
        { type: 'Engine.Mask', fields: { showMaskGraphic: false } },
      ], children=[
        $.rect('Column', [0, 1], [1, 1], [0, 0], [0, 3 * 166], pivot=[0.5, 0], id='settingsColumn', children=[
          toggle('MusicToggle', 'Music', 'MusicOff', [0, 0]),
          toggle('SoundToggle', 'SoundOn', 'SoundOff', [0, -166]),
          toggle('HapticsToggle', 'Vibration', 'VibrationOff', [0, -332]),
        ]),
      ]),
    ]),
}
