// Pieces of the toolkit's sample scene: a lawn with a ball to steer, a
// managed camera that follows it and another by the goal, buttons that
// switch and shake the view, touch input with a stick, and a sound on a tap.
local cam = import 'camera.libsonnet';
local cs = import 'camera_sample.libsonnet';
local j = import 'joystick.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local c = p.palette;

{
  // Touch input, on from the start.
  input(settings='TouchManagerSettings')::
    s.object('TouchInput', components=[
      {
        type: 'BriskTools.TouchInput.TouchInputHandler',
        fields: { Settings: { '$asset': settings }, autoEnabledOnStart: true },
      },
    ]),

  sun()::
    s.object('Sun', components=[
      { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
    ]) + { rotation: { euler: [50, 150, 0] } },

  // A square lawn mown in stripes, with a goal at the far end, hedged by
  // trees, rocks and flowers.
  lawn(size=40)::
    local h = size / 2;
    local stripes = std.floor(size / 4);
    s.object('Lawn', children=[
      p.box('Ground', [size * 3, 0.2, size * 3], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
    ] + [
      p.box('Stripe' + i, [2, 0.02, size], c.grassDark, position=[-h + 1 + 4 * i, 0.01, 0], radius=0, castShadows=false)
      for i in std.range(0, stripes - 1)
    ] + [
      s.object('Goal', position=[0, 0, 14], children=[
        p.box('PostL', [0.22, 2, 0.22], '#ffffff', position=[-2.6, 1, 0], radius=0.08),
        p.box('PostR', [0.22, 2, 0.22], '#ffffff', position=[2.6, 1, 0], radius=0.08),
        p.box('Bar', [5.4, 0.22, 0.22], '#ffffff', position=[0, 2, 0], radius=0.08),
        p.box('NetTop', [5.2, 0.1, 1.3], '#eef3f7', position=[0, 1.95, 0.65], radius=0.03),
      ] + [
        p.box('NetBar' + k, [0.06, 1.9, 0.06], '#eef3f7', position=[-2.4 + 0.6 * k, 0.95, 1.3], radius=0.02)
        for k in std.range(0, 8)
      ]),
    ] + [
      p.tree('Tree' + i, [-h + 4 * i, 0, h + (i % 2) * 1.5], 2.4 + (i % 3) * 0.4)
      for i in std.range(0, std.floor(size / 4))
    ] + [
      p.tree('SideTreeL' + i, [-h + 6 - (i % 2) * 1.5, 0, -h + 5 * i], 2.2 + (i % 2) * 0.6)
      for i in std.range(0, std.floor(size / 5))
    ] + [
      p.tree('SideTreeR' + i, [h - 6 + (i % 2) * 1.5, 0, -h + 2.5 + 5 * i], 2.6 - (i % 2) * 0.4)
      for i in std.range(0, std.floor(size / 5) - 1)
    ] + [
      p.sphere('Flower' + i,
               0.2,
               ['#f2c14e', '#e5645b', '#ffffff', '#b58be0'][i % 4],
               position=[(if i % 2 == 0 then -1 else 1) * (2.5 + (i * 7) % 5), 0.2, -4 + (i * 5) % 16],
               segments=8)
      for i in std.range(0, 15)
    ] + [
      p.rock('RockA', [4.5, 0.1, 8], 0.5),
      p.rock('RockB', [-5, 0.1, 3], 0.4),
      p.rock('RockC', [6, 0.1, -4], 0.6),
      p.lamp('LampA', [-7, 0, 6]),
    ] + [
      // Woods all round, so that a ball rolled off the lawn still has
      // something to pass.
      p.tree('Wood%d_%d' % [x, z],
             [x * 11 + (z * 7) % 5 - 2, 0, z * 11 + (x * 3) % 5 - 2],
             2.2 + ((x + z) % 3) * 0.5)
      for x in std.range(-5, 5)
      for z in std.range(-5, 5)
      if std.abs(x) > 2 || std.abs(z) > 2
    ]),

  // A beach ball that the stick steers.
  ball(joystick='joystick', position=[0, 0.55, 0], speed=4)::
    s.object('Ball', id='ball', position=position, components=[
      {
        type: 'BriskTools.VirtualJoysticks.Examples.BallControler',
        fields: { virtualJoystick: { '$ref': joystick }, movementFactor: speed },
      },
    ], children=[
      p.sphere('Body', 0.55, '#e84c3d', segments=20),
      p.sphere('SpotTop', 0.2, '#ffffff', position=[0, 0.42, 0], segments=10),
      p.sphere('SpotSide', 0.18, '#f2c14e', position=[0.43, 0.1, -0.2], segments=10),
      p.sphere('SpotFront', 0.18, '#3d8be0', position=[-0.2, 0.1, -0.43], segments=10),
    ]),

  // The real camera with the manager, and two managed views: "MainCamera"
  // behind the ball, and "GoalView" high behind the goal, watching the ball.
  camera(target='ball', offset=[0, 9, -11])::
    [
      cam.manager('CameraSmooth'),
      cam.managed('MainCamera', [0, 8, -9], target, current=true, id='mainCamera', follow=target, offset=offset),
      cam.managed('GoalView', [2, 13, 23], target, fieldOfView=50, transition='CameraSwoop'),
    ],

  // The camera buttons under the hint: back to the ball, across to the goal,
  // and a knock that shakes whichever view is live.
  cameraButtons(shake='ShakeBump', override='CameraQuick')::
    local screen = 'cameraScreen';
    local top(b) = b { components: [
      if comp.type == 'Engine.RectTransform' then comp { fields+: { anchorMin: [0.5, 1], anchorMax: [0.5, 1] } } else comp
      for comp in super.components
    ] };
    s.object('CameraManagerExampleUI', id=screen, components=[
      { type: 'Engine.RectTransform', fields: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] } },
      {
        type: 'BriskTools.CameraManager.Example.CameraManagerExampleUI',
        fields: {
          managedCamera: { '$ref': 'mainCamera' },
          transitionOverride: { '$asset': override },
          AnimationCurve: cam.curve([[0, 0], [1, 1]]),
          shake: { '$asset': shake },
        },
      },
    ], children=[
      top(cs.button('BallButton', 'BALL', [-320, -290], [290, 130], '#3d8be0', 'ButtonTransitionManagerCamera', screen)),
      top(cs.button('GoalButton', 'GOAL', [0, -290], [290, 130], '#4fc35a', 'ButtonTransitionByIndex', screen)),
      top(cs.button('ShakeButton', 'SHAKE', [320, -290], [290, 130], '#e84c3d', 'ButtonShake', screen)),
    ]),

  // The sound channels, and a player of one sound.
  audio(sound='ToolkitSampleTap')::
    [
      s.object('AudioManager', components=[
        {
          type: 'BriskTools.AudioManager.AudioManager',
          fields: {
            globalVolume: 1,
            channelsData: [
              { name: 'SFX', maxAudioSources: 4, canOverride: true, audioDataList: [{ '$asset': sound }] },
            ],
          },
        },
      ]),
      s.object('TapSound', id='tapSound', components=[
        { type: 'Engine.AudioSource' },
        {
          type: 'BriskTools.AudioManager.AudioObject',
          fields: { currentAudioData: { '$asset': sound }, canOverride: true },
        },
      ]),
    ],

  // The overlay: a hint across the top, any extra pieces, and the stick near
  // the bottom; each tap plays the sound.
  ui(stick=j.default(), sound='tapSound', extra=[])::
    s.object('UI', components=[
      { type: 'Engine.Canvas', fields: { renderMode: 'ScreenSpaceOverlay' } },
      {
        type: 'Engine.CanvasScaler',
        fields: { uiScaleMode: 'ScaleWithScreenSize', referenceResolution: [1080, 1920], matchWidthOrHeight: 0.5 },
      },
    ], children=[
      s.object('Hint', components=[
        {
          type: 'Engine.RectTransform',
          fields: { anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, -120], sizeDelta: [940, 150] },
        },
        { type: 'Engine.Image', fields: { sprite: { '$asset': 'PanelIcon' }, type: 'Sliced', color: '#2f3a52' } },
      ], children=[
        s.object('Text', components=[
          {
            type: 'Engine.RectTransform',
            fields: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-40, 0] },
          },
          {
            type: 'Engine.Text',
            fields: {
              text: 'DRAG TO ROLL  <color=#f2c14e>TAP TO POP</color>',
              fontSize: 54,
              alignment: 'MiddleCenter',
              color: '#ffffff',
              outlineColor: '#2b3140',
              outlineWidth: 0.18,
            },
          },
        ]),
      ]),
    ] + extra + [
      stick { components: [
        if std.endsWith(comp.type, 'VirtualJoystick')
        then comp { fields+: { OnTap: [{ target: { '$ref': sound }, method: 'Play' }] } }
        else comp
        for comp in super.components
      ] },
    ]),
}
