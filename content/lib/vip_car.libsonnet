// The VIP car: a black and gold limousine with tinted glass. Waiting at the
// gate it lowers its rear window on its right (the player's) side and waves
// a hand out of it, beside a gold outline where the player stands to open
// its offer; once accepted the window closes, the sunroof slides forward and
// the VIP stands up through it. Every part is authored where it shows (the
// hand out, the VIP up, window and roof closed); the car's requirement moves
// them to rest when it starts.
local cam = import 'camera.libsonnet';
local cars = import 'cars.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

local ref(id) = { '$ref': id };
local body = '#2b2836';
local gold = '#f2c14e';
local suit = '#23212c';
local w = 1.64;  // the limousine's width
local side = w / 2;
// The rear side window, [along, up] as the limousine's profile gives it.
local rearWindow = [[-1.4, 0.83], [-0.14, 0.83], [-0.14, 1.16], [-1.26, 1.17]];
local windowZ = -0.77;
local roofY = 1.22;
local sunroofZ = -0.65;

// A flat piece in the window's outline, `depth` thick across the car, at x.
local windowPiece(name, x, depth, color, materials, id=null) =
  s.object(name, id=id, position=[x, 0, 0], components=[
    { type: 'Engine.MeshRenderer', fields: { materials: materials, castShadows: false } },
    { type: 'Engine.ProceduralMesh', fields: {
      shape: 'Extrude',
      outline: rearWindow,
      depth: depth,
      bevel: 0.01,
      color: color,
      meshRotation: [0, -90, 0],
    } },
  ]);

{
  // The figure standing up through the roof: a dark suit, a gold tie, dark
  // glasses and a top hat, facing the car's right side, one arm waving.
  vipGuy(name, id=null, position=[0, 0, 0])::
    s.object(name, id=id, position=position, children=[
      p.box('Torso', [0.46, 0.56, 0.32], suit, position=[0, 1.46, 0], radius=0.12),
      p.box('Shirt', [0.04, 0.3, 0.16], '#ffffff', position=[0.16, 1.58, 0], radius=0.02),
      p.box('Tie', [0.05, 0.24, 0.07], gold, position=[0.18, 1.56, 0], radius=0.02),
      p.sphere('Head', 0.18, p.palette.skin, position=[0, 1.92, 0]),
      p.box('Glasses', [0.06, 0.07, 0.3], '#15141b', position=[0.16, 1.95, 0], radius=0.02),
      p.cylinder('HatBrim', 0.24, 0.03, suit, position=[0, 2.08, 0]),
      p.cylinder('Hat', 0.15, 0.26, suit, position=[0, 2.22, 0]),
      p.cylinder('HatBand', 0.155, 0.05, gold, position=[0, 2.12, 0]),
      // The waving arm, raised on the near side; the other one rests on the roof.
      p.cylinder('ArmUp', 0.065, 0.5, suit, position=[0.06, 1.86, 0.3], rotation=[-25, 0, 0]),
      p.sphere('HandUp', 0.09, p.palette.skin, position=[0.08, 2.12, 0.42]),
      p.cylinder('ArmDown', 0.065, 0.4, suit, position=[0.05, 1.38, -0.3], rotation=[40, 0, 0]),
    ]),

  // The pieces of the VIP look on the car's right side and roof.
  local parts = [
    // Behind the rear window: the dark inside, seen once the glass is down.
    windowPiece('RearInside', side + 0.005, 0.02, '#1c1a24', [{ '$asset': 'ToyLit' }]),
    windowPiece('SideBackWindow', side + 0.025, 0.02, '#5d6b85', [{ '$asset': 'Glass' }], id='vipWindow'),
    // The door skin that the lowered glass slides behind.
    p.box('RearDoor', [0.03, 0.5, 1.32], body, position=[side + 0.055, 0.58, windowZ], radius=0.015),
    p.box('DoorTrim', [0.035, 0.04, 1.34], gold, position=[side + 0.06, 0.84, windowZ], radius=0.01),
    // The arm out of the window, the hand raised to wave.
    s.object('Hand', id='vipHand', position=[side + 0.3, 0.92, windowZ], children=[
      p.cylinder('Sleeve', 0.1, 0.55, suit, position=[-0.22, 0, 0], rotation=[0, 0, 90]),
      p.box('Cuff', [0.08, 0.23, 0.23], '#ffffff', position=[0.06, 0, 0], radius=0.04),
      p.cylinder('Forearm', 0.08, 0.22, p.palette.skin, position=[0.16, 0.1, 0]),
      p.sphere('Palm', 0.14, p.palette.skin, position=[0.16, 0.24, 0]),
      p.box('Thumb', [0.08, 0.08, 0.15], p.palette.skin, position=[0.16, 0.2, 0.13], radius=0.04),
    ]),
    // The sunroof: a dark opening under a tinted panel that slides forward.
    p.box('SunroofOpening', [1.0, 0.02, 0.9], '#1c1a24', position=[0, roofY + 0.005, sunroofZ], radius=0.01, castShadows=false),
    p.box('RoofTopWindow', [1.06, 0.04, 0.96], '#3a4660', position=[0, roofY + 0.03, sunroofZ], radius=0.015) + { id: 'vipRoof' },
    $.vipGuy('VipGuy', id='vipGuy', position=[0, 0, sunroofZ]),
    // Where the player stands to open the offer, and its gold outline.
    s.object('OfferTrigger', id='vipTrigger', position=[side + 1.7, 0, -0.2], active=false, components=[
      { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: [2.2, 2, 3.2], center: [0, 1, 0] } },
      { type: 'Garage.TriggerEvent', fields: { m_triggerWithLayers: 1 } },
    ]),
    s.object('OfferOutline', id='vipOutline', position=[side + 1.7, 0.08, -0.2], active=false, components=[
      { type: 'Engine.Rectangle', fields: {
        width: 2.0,
        height: 3.0,
        cornerRadius: 0.35,
        thickness: 0.1,
        color: gold,
        materials: [{ '$asset': 'GaugeShape' }],
      } },
    ]) + { rotation: { euler: [90, 0, 0] } },
  ],

  // The VIP car of a world: it carries every requirement the customer cars
  // of that world do (`tireChange` for the worlds that change tires).
  car(name, tireChange=false)::
    cars.customer(name, 'Limo', body, 'ModelVIP', tireChange=tireChange, openWindow=1, specs=[{
      type: 'Garage.VIPCarSpec',
      fields: {
        _trigger: ref('vipTrigger'),
        _shape: ref('vipOutline'),
        _startPositionOffset: 14,
        _menuTitle: 'VIP CUSTOMER',
        _menuColor: '#9a7de0',
        _availabilityCountDown: 60,
        _vanishCurve: cam.curve([[0, 0], [0.5, 0.2], [1, 1]]),
        _handVisual: ref('vipHand'),
        _sideBackWindow: ref('vipWindow'),
        _roofTopWindow: ref('vipRoof'),
        _vipGuy: ref('vipGuy'),
      },
    }]) + { children+: parts },

  // The VIP car as the offer screen shows it: the limousine with its roof
  // open and the VIP standing, turning on the menu camera's turntable.
  // Hidden until the VIP offer shows.
  menuVisual(id, position=[0, 0, 0], scale=0.34)::
    s.object('VipVisualForMenu', id=id, position=position, active=false, children=[
      p.mesh('Disc', 'Cylinder', { radius: 2.6 * scale, height: 0.08, segments: 28, bevel: 0.03, color: gold }, [0, 0.05, 0]),
      cars.model('Limo', 'Limo', body, trim=gold, openWindow=1) + {
        position: [0, 0.1, 0],
        rotation: { euler: [0, -60, 0] },
        scale: [scale, scale, scale],
      } + { children+: [
        windowPiece('RearInside', side + 0.005, 0.02, '#1c1a24', [{ '$asset': 'ToyLit' }]),
        p.box('SunroofOpening', [1.0, 0.02, 0.9], '#1c1a24', position=[0, roofY + 0.005, sunroofZ], radius=0.01),
        p.box('RoofTopWindow', [1.06, 0.04, 0.96], '#3a4660', position=[0, roofY + 0.03, sunroofZ + 1], radius=0.015),
        $.vipGuy('VipGuy', position=[0, 0, sunroofZ]),
      ] + [
        // The right side's wheels, which the customer model leaves to the tire services.
        s.object('Wheel' + i, position=[side - 0.06, 0.34, [-1.6, 1.5][i]], children=[
          p.cylinder('Tire', 0.34, 0.28, p.palette.tire, rotation=[0, 0, 90], segments=18),
          p.cylinder('Rim', 0.19, 0.3, p.palette.rim, rotation=[0, 0, 90], segments=12),
        ])
        for i in [0, 1]
      ] },
    ]),
}
