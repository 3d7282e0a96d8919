// The mini-game gauges, each playing over and over above a figure: the
// automatic gauge (filling, then the cross), the press-and-hold fill with
// its perfect zone, the rapid-tap bar and the tap-timing ring. Every few
// seconds the camera visits the car across the lawn and comes back.
local cam = import 'camera.libsonnet';
local g = import 'gauges.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local c = p.palette;

local figure(name, position, shirt, gauge) =
  s.object(name, position=position, children=[
    p.character('Figure', [0, 0, 0], shirt=shirt, controller='FigureIdle'),
    gauge,
  ]);

// A spare camera for visits, under the rig that is moved to each target.
local visit(name, id) =
  s.object(name + 'Rig', position=[0, 0, 0], children=[
    s.object(name, id=id, position=[0, 3.6, 6.2], active=false, components=[
      { type: 'Engine.VirtualCamera', fields: { priority: 0, lens: { fieldOfView: 50, farClip: 200 } } },
    ]) + { rotation: { euler: [30, 180, 0] } },
  ]);

s.scene([
  cam.manager('CameraSmooth'),
  cam.focus('focus', [0, 1.3, -0.7]),
  cam.managed('MainCamera', [0, 9.6, 9.4], 'focus', current=true),
  visit('VisitA', 'visitA'),
  visit('VisitB', 'visitB'),
  s.object('CameraFlowManager', components=[
    { type: 'Garage.CameraFlowManager', fields: {
      _cams: [{ '$ref': 'visitA' }, { '$ref': 'visitB' }],
      _player: { '$ref': 'sample' },
    } },
  ]),
  s.object('GaugesSample', id='sample', components=[
    { type: 'Garage.Samples.GaugesSample', fields: {
      _interaction: { '$ref': 'interaction' },
      _pressed: { '$ref': 'pressed' },
      _taps: { '$ref': 'taps' },
      _ring: { '$ref': 'ring' },
      _visitTarget: { '$ref': 'visitCar' },
    } },
  ]),
  s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
  ]) + { rotation: { euler: [50, 150, 0] } },
  p.box('Ground', [120, 0.2, 120], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
  p.box('Path', [3.2, 0.04, 30], '#c9b07a', position=[0, 0.02, -6], radius=0.02, castShadows=false),

  figure('Bench', [1.3, 0, 1.3], c.shirt, g.interaction('ia', [0, 2.35, 0]) + { id: 'interaction' }),
  figure('Fuel', [-1.3, 0, 1.3], '#e84c3d', g.pressed('pr', [0, 2.35, 0]) + { id: 'pressed' }),
  figure('Pump', [1.3, 0, -2.1], '#4fae4e', g.bar('bar', [0, 2.55, 0]) + { id: 'taps' }),
  figure('Tires', [-1.3, 0, -2.1], '#f2c14e', g.ring('ring', [0, 2.65, 0]) + { id: 'ring' }),

  p.car('VisitCar', [-0.2, 0, -11], body='#3d8be0', id='visitCar') + { rotation: { euler: [0, 30, 0] } },
  p.tree('TreeA', [-3.6, 0, -3.8], 2.8),
  p.tree('TreeB', [3.8, 0, -4.6], 3.2),
  p.tree('TreeC', [-3.4, 0, 2.8], 2.2),
  p.tree('TreeD', [3.5, 0, 2.4], 2.5),
  p.tree('TreeE', [-3.2, 0, -12], 3),
  p.tree('TreeF', [3.4, 0, -13], 2.6),
  p.rock('RockA', [-2.4, 0.1, -6.4], 0.35),
  p.rock('RockB', [2.6, 0.1, -8.2], 0.3),
  p.lamp('LampA', [2.2, 0, -10]),
  p.lamp('LampB', [-2.4, 0, 0.2]),
])
