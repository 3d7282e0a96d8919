// The camera sample: a roadside corner with a car, a station and a globe
// sign, a camera rig with three views, and a screen of buttons that switch
// between them and shake the view.
local cam = import 'camera.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local c = p.palette;

local ui(name, anchorMin, anchorMax, pos, size, components=[], children=[], id=null) =
  s.object(name, id=id, children=children, components=[
    {
      type: 'Engine.RectTransform',
      fields: { anchorMin: anchorMin, anchorMax: anchorMax, anchoredPosition: pos, sizeDelta: size },
    },
  ] + components);

local label(text, size, color='#ffffff', outline='#2b3140') =
  ui('Label', [0, 0], [1, 1], [0, 4], [0, 0], components=[
    { type: 'Engine.Text', fields: {
      text: text,
      fontSize: size,
      alignment: 'MiddleCenter',
      color: color,
      outlineColor: outline,
      outlineWidth: 0.2,
      spriteSet: { '$asset': 'Icons' },
    } },
  ]);

{
  // The dressed set: ground, road, a station, a parked car with its
  // washer, the globe sign, and trees, rocks and lamps on the verges.
  set()::
    [
      s.object('Sun', components=[
        { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
      ]) + { rotation: { euler: [50, 150, 0] } },
      p.box('Ground', [120, 0.2, 120], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
      p.mesh('Road', 'Road', { points: [[-60, 0.01, 0], [60, 0.01, 0]], width: 5.2, color: c.road }, castShadows=false),
      p.box('KerbNear', [120, 0.18, 0.3], c.kerb, position=[0, 0.09, 2.75], radius=0.04),
      p.box('KerbFar', [120, 0.18, 0.3], c.kerb, position=[0, 0.09, -2.75], radius=0.04),
      s.object('Markings', children=[
        p.box('Dash' + i, [1.6, 0.02, 0.16], c.marking, position=[-30 + i * 3.5, 0.02, 0], radius=0, castShadows=false)
        for i in std.range(0, 17)
      ]),
      s.object('Station', position=[0.5, 0, -8], children=[
        p.box('Walls', [7, 3, 4], c.wall, position=[0, 1.5, 0], radius=0.15),
        p.box('Roof', [7.6, 0.4, 4.6], c.roof, position=[0, 3.2, 0], radius=0.12),
        p.box('Door', [1.8, 2.2, 0.1], '#7fa7d8', position=[-1.5, 1.1, 2.02], radius=0.05),
        p.box('Window', [2, 1.1, 0.1], '#bfe2f6', position=[1.5, 1.7, 2.02], radius=0.05),
        p.box('SignBoard', [3.2, 0.9, 0.15], c.sign, position=[0, 3.9, 1.6], radius=0.12),
      ]),
      // The globe sign the "Sphere" view looks up at.
      s.object('GlobeSign', position=[-6, 0, -4.5], children=[
        p.cylinder('Pole', 0.16, 5, c.lampPole, position=[0, 2.5, 0], segments=12),
        p.cylinder('Collar', 0.5, 0.3, c.sign, position=[0, 4.9, 0], segments=20),
        p.sphere('Globe', 1.2, '#ff8a3d', position=[0, 6.1, 0], segments=24),
        p.cylinder('Band', 1.24, 0.34, '#fff4e0', position=[0, 6.1, 0], segments=28),
      ]),
      p.lamp('LampA', [4.5, 0, -3.6]),
      p.lamp('LampB', [-8.5, 0, 3.6]) + { rotation: { euler: [0, 180, 0] } },
      p.tree('TreeA', [6.5, 0, -6.5]),
      p.tree('TreeB', [4.8, 0, -11.5], 3),
      p.tree('TreeC', [-4.5, 0, -10.5], 2.8),
      p.tree('TreeD', [-9.5, 0, -7], 3.4),
      p.tree('TreeE', [-5.5, 0, 5], 2),
      p.tree('TreeF', [7.5, 0, 4.6], 2.3),
      // A far row of trees and a shed, so no view ends on a bare horizon.
      s.object('FarTrees', children=[
        p.tree('Far' + i, [-20 + i * 4.2 + (i % 2) * 1.3, 0, -17 - (i % 3) * 2.5], 3 + (i % 3) * 0.8)
        for i in std.range(0, 9)
      ]),
      s.object('Shed', position=[-12, 0, -12], children=[
        p.box('Walls', [4, 2.4, 3], '#f2d8b5', position=[0, 1.2, 0], radius=0.12),
        p.box('Roof', [4.5, 0.35, 3.5], '#6d8fd6', position=[0, 2.55, 0], radius=0.1),
        p.box('Door', [1.2, 1.8, 0.1], '#a3704f', position=[0.6, 0.9, 1.52], radius=0.04),
      ]),
      p.rock('RockA', [3, 0.1, -5], 0.45),
      p.rock('RockB', [-8, 0.1, -3.6], 0.5),
      p.rock('RockC', [2.5, 0.1, 4.4], 0.35),
      p.car('Car', [0.5, 0, 0.2], body='#3d8be0'),
      p.character('Washer', [1.3, 0, 1.9], yaw=200, shirt='#f39c34'),
    ],

  // The real camera and three managed views: "MainCamera" over the whole
  // corner, "CloseUp" low beside the car, and "Sphere" under the globe sign.
  // The manager glides by default; the close-up is reached through the
  // screen's quick override, the sign at a set speed.
  rig()::
    [
      cam.manager('CameraSmooth'),
      cam.focus('focusCorner', [-2, 0.5, -2.5]),
      cam.focus('focusCar', [0.7, 0.1, 0.2]),
      cam.focus('focusGlobe', [-5.5, 4.6, -4.5]),
      cam.managed('MainCamera', [1.5, 12.5, 14], 'focusCorner', current=true, id='mainCamera'),
      cam.managed('CloseUp', [-3.4, 1.9, 5], 'focusCar', fieldOfView=45),
      cam.managed('Sphere', [-1.2, 2.6, 4.4], 'focusGlobe', fieldOfView=55, transition='CameraSwoop'),
    ],

  // A chunky round button bound to one of the screen's methods.
  button(name, text, pos, size, color, method, screen)::
    ui(name, [0.5, 0], [0.5, 0], pos, size, id=name, components=[
      { type: 'Engine.Image', fields: { sprite: { '$asset': 'PillIcon' }, type: 'Sliced', color: color } },
      {
        type: 'Engine.Button',
        fields: { targetGraphic: { '$ref': name }, onClick: [{ target: { '$ref': screen }, method: method }] },
      },
    ], children=[label(text, 58)]),

  // The sample screen: three views, a skip of the running blend and a shake.
  ui(shake='ShakeBump', override='CameraQuick')::
    local screen = 'cameraScreen';
    s.object('CameraManagerExampleUI', id=screen, components=[
      { type: 'Engine.Canvas', fields: { renderMode: 'ScreenSpaceOverlay' } },
      {
        type: 'Engine.CanvasScaler',
        fields: { uiScaleMode: 'ScaleWithScreenSize', referenceResolution: [1080, 1920], matchWidthOrHeight: 0.5 },
      },
      {
        type: 'BriskTools.CameraManager.Example.CameraManagerExampleUI',
        fields: {
          managedCamera: { '$ref': 'mainCamera' },
          transitionOverride: { '$asset': override },
          AnimationCurve: cam.curve([[0, 0], [0.5, 0.3], [1, 1]]),
          shake: { '$asset': shake },
        },
      },
    ], children=[
      ui('Title', [0.5, 1], [0.5, 1], [0, -120], [760, 140], components=[
        { type: 'Engine.Image', fields: { sprite: { '$asset': 'PanelIcon' }, type: 'Sliced', color: '#2f3a52' } },
      ], children=[label('CAMERAS', 80, '#ffd84d')]),
      ui('Panel', [0.5, 0], [0.5, 0], [0, 250], [1000, 420], components=[
        { type: 'Engine.Image', fields: { sprite: { '$asset': 'PanelIcon' }, type: 'Sliced', color: '#fffaf0' } },
      ]),
      $.button('ViewButton', 'VIEW', [-320, 350], [290, 140], '#3d8be0', 'ButtonTransitionManagerCamera', screen),
      $.button('CarButton', 'CAR', [0, 350], [290, 140], '#4fc35a', 'ButtonTransitionByIndex', screen),
      $.button('SignButton', 'SIGN', [320, 350], [290, 140], '#f39c34', 'ButtonTransitionById', screen),
      $.button('SkipButton', 'SKIP', [-237, 160], [455, 140], '#8e7cc3', 'ButtonSkipTransition', screen),
      $.button('ShakeButton', '<sprite name=StarIcon> SHAKE', [237, 160], [455, 140], '#e84c3d', 'ButtonShake', screen),
    ]),
}
