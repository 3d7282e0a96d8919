// The hydraulic press: walk to the work table and stand on its disc until
// the gauge fills; the player lifts the jack over his head and walks with
// it. Stand on the disc again to put it back.
local cam = import 'camera.libsonnet';
local ch = import 'characters.libsonnet';
local hp = import 'hydro_press.libsonnet';
local j = import 'joystick.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'screens.libsonnet';
local t = import 'toolkit_sample.libsonnet';
local c = p.palette;

local size = 30;

s.scene([
  t.input(),
  s.object('Vault', components=[
    { type: 'BriskTools.Vault.Vault', fields: { items: [{ '$asset': 'Money' }], formats: ['', 'K', 'M', 'B'] } },
  ]),
  s.object('AudioManager', components=[
    {
      type: 'BriskTools.AudioManager.AudioManager',
      fields: {
        globalVolume: 1,
        channelsData: [{
          name: 'SFX',
          maxAudioSources: 6,
          canOverride: true,
          audioDataList: [{ '$asset': 'FootSteps' }, { '$asset': 'TakeCarPart' }, { '$asset': 'UseMoney' }],
        }],
      },
    },
  ]),
  t.sun(),
  s.object('Ground', components=[
    { type: 'Engine.BoxCollider', fields: { size: [size, 1, size], center: [0, -0.5, 0] } },
  ], children=[
    p.box('Floor', [size * 4, 0.2, size * 4], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
    p.box('Yard', [9, 0.04, 9], '#a39c8e', position=[0, 0.02, -3], radius=0, castShadows=false),
  ]),

  // The workshop behind the table.
  s.object('Workshop', position=[0, 0, -8.5], children=[
    p.box('Walls', [7, 3, 3], c.wall, position=[0, 1.5, 0], radius=0.15),
    p.box('Roof', [7.6, 0.4, 3.6], c.roof, position=[0, 3.2, 0], radius=0.12),
    p.box('Door', [2.4, 2.2, 0.1], '#7fa7d8', position=[-1.6, 1.1, 1.52], radius=0.05),
    p.box('Window', [1.6, 0.9, 0.1], '#bfe2f6', position=[1.7, 1.7, 1.52], radius=0.05),
    p.box('SignBoard', [2.6, 0.7, 0.15], c.sign, position=[0, 3.8, 1.2], radius=0.12),
  ]),
  hp.bench([2, 0, -4.5]),
  p.car('OldCar', [-2.2, 0, -3.2], body='#4d8fd6') + { rotation: { euler: [0, 90, 0] } },
  p.tree('TreeA', [-6, 0, -5], 2.8),
  p.tree('TreeB', [6.2, 0, -6.5], 3.1),
  p.tree('TreeC', [-5.5, 0, 3], 2.4),
  p.tree('TreeD', [5.4, 0, 2.5], 2.6),
  p.rock('RockA', [-3.6, 0.1, 1.5], 0.4),
  p.lamp('LampA', [4, 0, -1]),
] + [
  p.tree('Wood%d' % i, [std.cos(i * 0.7) * 14, 0, -3 + std.sin(i * 0.7) * 14], 2.4 + (i % 3) * 0.5)
  for i in std.range(0, 8)
] + [
  hp.withMotion(ch.player(position=[0, 0, 1.5], extraStates=[hp.state('player')], modelChildren=[hp.hold('player')]),
                'PressMotion') + { rotation: { euler: [0, 180, 0] } },
  s.object('Sample', components=[
    { type: 'Garage.Samples.HydroPressSample', fields: { _bench: { '$ref': 'pressBench' } } },
  ]),
  cam.manager('CameraSmooth'),
  s.object('MainCamera', position=[0, 10, 8], components=[
    {
      type: 'Engine.VirtualCamera',
      fields: {
        follow: { '$ref': 'player' },
        followOffset: [0, 10, 7.5],
        followDamping: 0.3,
        lens: { fieldOfView: 50, farClip: 200 },
      },
    },
    { type: 'BriskTools.CameraManager.ManagedVirtualCamera', fields: { setCurrentAtAwake: true } },
  ]) + { rotation: { euler: [50, 180, 0] } },
  sc.canvas('UI', children=[
    sc.rect('Hint', [0.5, 1], [0.5, 1], [0, -120], [940, 170], components=[sc.panelImage(sc.palette.navy)], children=[
      sc.label('Text', 'STAND AT THE TABLE TO LIFT\nTHE <color=#f2c14e>HYDRAULIC PRESS</color>', 50, margin=20),
    ]),
    j.default(id='joystick'),
  ]),
])
