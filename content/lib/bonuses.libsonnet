// The rewarded bonuses: the pickups that stand on a lane (a small model
// turning on a coloured disc), the same models turning in the studio that
// the offer screen's camera films, the player's looks while a bonus runs,
// the spots of a lane where pickups may stand, and the spawner's settings.
//
// A pickup template's root carries its kind; its "Body" (scaled from 0 on
// display) holds the disc and the turning model, "Trigger" the volume that
// takes the player and "Sparkles" the burst played as it appears.
local ch = import 'characters.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

local ref(id) = { '$ref': id };
local c = p.palette;

// A gentle turn about Y, for ever; `seconds` a whole turn.
local turning(seconds) = {
  type: 'TweenAnimations.TweenLocalRotate',
  fields: {
    playOnCreate: true,
    duration: seconds,
    loops: -1,
    loopType: 'Restart',
    ease: 'Linear',
    startRotation: [0, 0, 0],
    endRotation: [0, 360, 0],
    rotateMode: 'FullTurns',
  },
};
// A slow bob up and down, for ever.
local bobbing(height, seconds) = {
  type: 'TweenAnimations.TweenLocalMoveY',
  fields: {
    playOnCreate: true,
    duration: seconds,
    loops: -1,
    loopType: 'Yoyo',
    ease: 'InOutSine',
    startY: 0,
    endY: height,
  },
};

{
  // The player's magnet's layer.
  magnetLayer:: 10,

  colors:: {
    wood: '#b0713f',
    woodDark: '#7d4b2a',
    gold: '#ffd84d',
    goldDark: '#e0a82e',
    note: '#7ed957',
    magnet: '#e2453c',
    steel: '#d9dde4',
    shoe: '#e2453c',
    sole: '#ffffff',
    wing: '#fffaf0',
    kart: '#3d8be0',
    horse: '#b77a4a',
    mane: '#5a3b2a',
    saddle: '#e5645b',
    tank: '#d9dde4',
    flame: '#ff8a3d',
    flameCore: '#ffd84d',
    plane: '#f2c14e',
    planeTrim: '#e2453c',
    bolt: '#ffd84d',
  },

  // The kinds: their component type, offer title, tint and placement, the
  // disc's colour and the model (made by the functions below).
  kinds:: {
    ChestSmall: { type: 'Garage.MoneyRVBonus', title: ' <sprite name=BanknoteIcon>', tint: '#4fc35a', placement: 'SmallChestRV', disc: '#4fc35a', level: 0 },
    Chest: { type: 'Garage.MoneyRVBonus', title: ' <sprite name=BanknoteIcon>', tint: '#3aa84a', placement: 'ChestRV', disc: '#3aa84a', level: 1 },
    ChestBig: { type: 'Garage.MoneyRVBonus', title: ' <sprite name=BanknoteIcon>', tint: '#f39c34', placement: 'BigChestRV', disc: '#f39c34', level: 2 },
    Magnet: { type: 'Garage.MagnetRVBonus', title: 'MONEY MAGNET', tint: '#e8587a', placement: 'MagnetRV', disc: '#e8587a' },
    Workers: { type: 'Garage.WorkerRVBonus', title: 'FAST WORKERS', tint: '#8c7cff', placement: 'FastWorkersRV', disc: '#8c7cff' },
    Shoes: { type: 'Garage.SpeedRVShoes', title: 'SPEED SHOES', tint: '#3d8be0', placement: 'SpeedShoesRV', disc: '#3d8be0' },
    Car: { type: 'Garage.SpeedRVCar', title: 'SPEED KART', tint: '#3d8be0', placement: 'SpeedCarRV', disc: '#3d8be0' },
    Horse: { type: 'Garage.SpeedRVHorse', title: 'SPEED HORSE', tint: '#3d8be0', placement: 'SpeedHorseRV', disc: '#3d8be0' },
    Jetpack: { type: 'Garage.SpeedRVJetpack', title: 'JETPACK', tint: '#3d8be0', placement: 'SpeedJetpackRV', disc: '#3d8be0' },
    Plane: { type: 'Garage.SpeedRVPlane', title: 'SPEED PLANE', tint: '#3d8be0', placement: 'SpeedPlaneRV', disc: '#3d8be0' },
  },
  // The pickups the spawner uses, in its list's order: the three chests
  // first, so that chests of every level are there.
  order:: ['ChestSmall', 'Chest', 'ChestBig', 'Magnet', 'Workers', 'Shoes', 'Car', 'Horse', 'Jetpack', 'Plane'],
  template(kind):: 'Bonus' + kind,

  // Models, each about 1 tall with its base at the origin, facing +Z.

  // A wooden chest with gold bands and a lock; the bigger ones spill notes
  // and coins from an open lid. level 0, 1 or 2.
  chest(level)::
    local k = [0.72, 0.86, 1][level];
    local w = 0.9 * k, d = 0.62 * k, h = 0.5 * k;
    local open = level > 0;
    s.object('Chest', children=[
      p.box('Box', [w, h, d], $.colors.wood, position=[0, h / 2, 0], radius=0.06),
      p.box('BandL', [0.1 * k, h + 0.02, d + 0.03], $.colors.goldDark, position=[w * 0.3, h / 2, 0], radius=0.03),
      p.box('BandR', [0.1 * k, h + 0.02, d + 0.03], $.colors.goldDark, position=[-w * 0.3, h / 2, 0], radius=0.03),
      p.box('Lock', [0.16 * k, 0.2 * k, 0.06], $.colors.gold, position=[0, h * 0.72, d / 2 + 0.02], radius=0.03),
      s.object('Lid', position=[0, h, -d / 2], children=[
        p.box('Top', [w + 0.04, 0.2 * k, d + 0.04], $.colors.woodDark, position=[0, 0.1 * k, d / 2], radius=0.08),
        p.box('TopBand', [w + 0.06, 0.06, 0.12 * k], $.colors.gold, position=[0, 0.2 * k, d / 2], radius=0.02),
      ]) + (if open then { rotation: { euler: [-[0, 55, 70][level], 0, 0] } } else {}),
    ] + (if open then [
           p.box('Notes', [w * 0.86, 0.16, d * 0.8], $.colors.note, position=[0, h + 0.02, 0.02], radius=0.05),
         ] + [
           p.cylinder('Coin' + i,
                      0.11 * k,
                      0.04,
                      $.colors.gold,
                      position=[[-0.22, h + 0.14, 0.08], [0.18, h + 0.16, -0.05], [0.02, h + 0.2, 0.12], [-0.05, h + 0.26, -0.08], [0.26, h + 0.12, 0.14]][i])
           for i in std.range(0, if level == 2 then 4 else 2)
         ] else [])),

  // A red horseshoe magnet with steel tips, open end down.
  magnet()::
    s.object('Magnet', children=[
      p.mesh('Arc', 'Tube', {
        points: [[0.26 * std.cos(a * 3.14159265 / 8), 0.62 + 0.26 * std.sin(a * 3.14159265 / 8), 0] for a in std.range(0, 8)],
        tubeRadius: 0.11,
        segments: 20,
        color: $.colors.magnet,
      }),
      p.box('ArmL', [0.22, 0.34, 0.22], $.colors.magnet, position=[0.26, 0.45, 0], radius=0.06),
      p.box('ArmR', [0.22, 0.34, 0.22], $.colors.magnet, position=[-0.26, 0.45, 0], radius=0.06),
      p.box('TipL', [0.23, 0.16, 0.23], $.colors.steel, position=[0.26, 0.2, 0], radius=0.05),
      p.box('TipR', [0.23, 0.16, 0.23], $.colors.steel, position=[-0.26, 0.2, 0], radius=0.05),
    ]),

  // A lightning bolt standing upright, `size` tall.
  bolt(size=0.7, color=$.colors.bolt)::
    p.mesh('Bolt', 'Extrude', {
      outline: [[q[0] * size, q[1] * size] for q in [[0.1, 0.5], [-0.22, 0.02], [0.0, 0.02], [-0.12, -0.5], [0.24, 0.06], [0.02, 0.06], [0.18, 0.5]]],
      depth: 0.12,
      color: color,
    }),

  // A little worker in the blue uniform, running, under a lightning bolt.
  workers()::
    s.object('Workers', children=[
      ch.figure(ch.looks.worker) + { scale: [0.6, 0.6, 0.6], rotation: { euler: [10, 0, 0] } },
      $.bolt(0.6) + { position: [0.38, 0.8, 0] },
    ]),

  // One speed sneaker facing +Z, its heel higher than its toe, with a
  // wing at the heel; `side` 1 or -1 turns the wing outward.
  sneaker(name, side=1)::
    s.object(name, children=[
      p.box('Sole', [0.2, 0.06, 0.36], $.colors.sole, position=[0, 0.03, 0.02], radius=0.025),
      p.box('Toe', [0.19, 0.1, 0.2], $.colors.shoe, position=[0, 0.1, 0.08], radius=0.05),
      p.box('Heel', [0.19, 0.2, 0.17], $.colors.shoe, position=[0, 0.15, -0.08], radius=0.06),
      p.box('Cuff', [0.2, 0.05, 0.18], $.colors.sole, position=[0, 0.25, -0.08], radius=0.02),
      p.box('Laces', [0.12, 0.02, 0.12], $.colors.sole, position=[0, 0.155, 0.07], radius=0.01),
      s.object('Wing', position=[0.1 * side, 0.2, -0.12], children=[
        p.box('Feather' + i, [0.03, 0.06, 0.2 - i * 0.04], $.colors.wing, position=[0.01 * side, 0.05 * i, -0.02 * i], radius=0.02)
        for i in [0, 1, 2]
      ]) + { rotation: { euler: [-30, 0, 15 * side] } },
    ]),

  // A pair of winged sneakers.
  shoes()::
    s.object('Shoes', children=[
      $.sneaker('ShoeL', 1) + { position: [0.14, 0, 0], scale: [2, 2, 2] },
      $.sneaker('ShoeR', -1) + { position: [-0.3, 0, -0.1], scale: [2, 2, 2], rotation: { euler: [0, 20, 0] } },
    ]),

  // A bumper kart facing +Z: a round tub on small wheels with a white
  // stripe, lights, a seat and a steering wheel. The player stands in its tub.
  kart(color=$.colors.kart)::
    s.object('Kart', children=[
      p.box('Tub', [0.95, 0.42, 1.35], color, position=[0, 0.36, 0], radius=0.2),
      p.box('Stripe', [0.97, 0.08, 1.37], '#ffffff', position=[0, 0.42, 0], radius=0.04),
      p.box('Bumper', [1.05, 0.16, 1.45], c.tire, position=[0, 0.2, 0], radius=0.08),
      p.box('Seat', [0.5, 0.4, 0.12], c.tire, position=[0, 0.72, -0.46], radius=0.05),
      p.box('Nose', [0.6, 0.2, 0.3], color, position=[0, 0.6, 0.45], radius=0.08),
      p.cylinder('Column', 0.03, 0.3, c.lampPole, position=[0, 0.76, 0.36], rotation=[-30, 0, 0], segments=8),
      p.mesh('Wheel', 'Torus', { radius: 0.11, tubeRadius: 0.03, segments: 16, color: c.tire }, [0, 0.9, 0.3]) + { rotation: { euler: [60, 0, 0] } },
      p.sphere('LightL', 0.08, c.lampLight, position=[0.3, 0.45, 0.68], segments=8),
      p.sphere('LightR', 0.08, c.lampLight, position=[-0.3, 0.45, 0.68], segments=8),
    ] + [
      p.cylinder('Tire' + i, 0.15, 0.12, c.tire, position=[[0.47, 0.15, 0.42], [-0.47, 0.15, 0.42], [0.47, 0.15, -0.42], [-0.47, 0.15, -0.42]][i], rotation=[0, 0, 90], segments=14)
      for i in std.range(0, 3)
    ]),

  // A toy horse facing +Z: body, legs, neck, head with a mane, a tail and a
  // red saddle. The player's look leaves the saddle's middle open.
  horse(rider=false)::
    local body = [0.46, 0.42, 1.05];
    s.object('Horse', children=[
      p.box('Body', body, $.colors.horse, position=[0, 0.72, 0], radius=0.18),
      p.box('Neck', [0.26, 0.5, 0.28], $.colors.horse, position=[0, 1.02, 0.5], radius=0.1) + { rotation: { euler: [25, 0, 0] } },
      p.box('Head', [0.24, 0.24, 0.44], $.colors.horse, position=[0, 1.27, 0.68], radius=0.09),
      p.box('Muzzle', [0.22, 0.16, 0.14], '#8a5a3b', position=[0, 1.22, 0.9], radius=0.05),
      p.box('Mane', [0.08, 0.45, 0.3], $.colors.mane, position=[0, 1.14, 0.4], radius=0.04) + { rotation: { euler: [25, 0, 0] } },
      p.box('EarL', [0.06, 0.12, 0.05], $.colors.horse, position=[0.08, 1.43, 0.56], radius=0.02),
      p.box('EarR', [0.06, 0.12, 0.05], $.colors.horse, position=[-0.08, 1.43, 0.56], radius=0.02),
      p.sphere('EyeL', 0.03, c.eye, position=[0.12, 1.32, 0.76], segments=6),
      p.sphere('EyeR', 0.03, c.eye, position=[-0.12, 1.32, 0.76], segments=6),
      p.box('Tail', [0.1, 0.42, 0.12], $.colors.mane, position=[0, 0.66, -0.6], radius=0.04) + { rotation: { euler: [-25, 0, 0] } },
      p.box('Saddle', [0.5, 0.08, 0.42], $.colors.saddle, position=[0, 0.95, -0.05], radius=0.03),
    ] + [
      p.box('Leg' + i, [0.13, 0.56, 0.13], $.colors.horse, position=[[0.15, 0.28, 0.38], [-0.15, 0.28, 0.38], [0.15, 0.28, -0.38], [-0.15, 0.28, -0.38]][i], radius=0.05)
      for i in std.range(0, 3)
    ] + [
      p.box('Hoof' + i, [0.14, 0.08, 0.14], c.tire, position=[[0.15, 0.04, 0.38], [-0.15, 0.04, 0.38], [0.15, 0.04, -0.38], [-0.15, 0.04, -0.38]][i], radius=0.03)
      for i in std.range(0, 3)
    ]),

  // A jetpack: two tanks on a back plate with nozzles and flames below.
  jetpack(flames=true)::
    s.object('Jetpack', children=[
      p.box('Plate', [0.5, 0.55, 0.08], c.lampPole, position=[0, 0.55, 0.1], radius=0.03),
    ] + std.flattenArrays([[
      p.cylinder('Tank' + side, 0.14, 0.62, $.colors.tank, position=[0.14 * side, 0.6, 0], segments=14),
      p.sphere('Cap' + side, 0.14, $.colors.planeTrim, position=[0.14 * side, 0.92, 0], segments=12),
      p.mesh('Nozzle' + side, 'Cone', { radius: 0.1, height: 0.14, segments: 12, color: c.lampPole }, [0.14 * side, 0.22, 0]) + { rotation: { euler: [180, 0, 0] } },
    ] + (if flames then [
           p.mesh('Flame' + side, 'Cone', { radius: 0.09, height: 0.3, segments: 10, color: $.colors.flame }, [0.14 * side, 0.15, 0], castShadows=false) + { rotation: { euler: [180, 0, 0] } },
           p.mesh('Core' + side, 'Cone', { radius: 0.05, height: 0.18, segments: 8, color: $.colors.flameCore }, [0.14 * side, 0.14, 0], castShadows=false) + { rotation: { euler: [180, 0, 0] } },
         ] else []) for side in [1, -1]])),

  // A toy propeller plane facing +Z; `cockpit` leaves room for the player.
  plane(color=$.colors.plane)::
    s.object('Plane', children=[
      p.box('Body', [0.42, 0.4, 1.5], color, position=[0, 0.5, 0], radius=0.18),
      p.box('Wings', [1.9, 0.08, 0.42], color, position=[0, 0.48, 0.1], radius=0.04),
      p.box('WingTipL', [0.1, 0.1, 0.44], $.colors.planeTrim, position=[0.95, 0.48, 0.1], radius=0.03),
      p.box('WingTipR', [0.1, 0.1, 0.44], $.colors.planeTrim, position=[-0.95, 0.48, 0.1], radius=0.03),
      p.box('Tail', [0.7, 0.06, 0.24], color, position=[0, 0.58, -0.68], radius=0.03),
      p.box('Fin', [0.06, 0.34, 0.26], $.colors.planeTrim, position=[0, 0.8, -0.66], radius=0.03),
      p.cylinder('Nose', 0.14, 0.12, $.colors.planeTrim, position=[0, 0.5, 0.78], rotation=[90, 0, 0], segments=14),
      p.box('Blade', [0.7, 0.08, 0.03], c.tire, position=[0, 0.5, 0.86], radius=0.02),
      p.box('Stripe', [0.44, 0.1, 0.3], $.colors.planeTrim, position=[0, 0.5, 0.3], radius=0.04),
    ]),

  // The model of each kind.
  model(kind)::
    if kind == 'ChestSmall' then $.chest(0)
    else if kind == 'Chest' then $.chest(1)
    else if kind == 'ChestBig' then $.chest(2)
    else if kind == 'Magnet' then $.magnet() + { position: [0, 0.05, 0], rotation: { euler: [0, 0, 15] } }
    else if kind == 'Workers' then $.workers()
    else if kind == 'Shoes' then $.shoes() + { scale: [1.1, 1.1, 1.1] }
    else if kind == 'Car' then $.kart() + { scale: [0.75, 0.75, 0.75] }
    else if kind == 'Horse' then $.horse() + { scale: [0.7, 0.7, 0.7] }
    else if kind == 'Jetpack' then $.jetpack() + { scale: [1.1, 1.1, 1.1] }
    else if kind == 'Plane' then $.plane() + { scale: [0.6, 0.6, 0.6], position: [0, 0.1, 0] }
    else error 'no bonus kind ' + kind,

  // A pickup template of `kind`, as the spawner copies it; `ids` prefixes
  // its inner ids, for a scene that holds several.
  pickup(kind, ids='bonus')::
    local k = $.kinds[kind];
    local id(part) = ids + part;
    s.object($.template(kind), components=[
      { type: k.type, fields: {
        _root: ref(id('Body')),
        _triggerEvent: ref(id('Trigger')),
        _displayFX: ref(id('Sparkles')),
        _menuTitle: k.title,
        _menuColor: k.tint,
        _rvPlacementName: k.placement,
      } + (if std.objectHas(k, 'level') then {
             _level: k.level,
             _amount: 100,
             _currencyType: { '$asset': 'Money' },
           } else {}) },
    ], children=[
      s.object('Body', id=id('Body'), children=[
        p.mesh('Disc', 'Cylinder', { radius: 0.7, height: 0.08, segments: 28, bevel: 0.03, color: k.disc }, [0, 0.05, 0]),
        p.mesh('Ring', 'Torus', { radius: 0.7, tubeRadius: 0.05, segments: 28, color: '#ffffff' }, [0, 0.09, 0], castShadows=false),
        // A little larger than life, so that it reads from the camera's height.
        s.object('Spin', position=[0, 0.1, 0], components=[turning(5)], children=[
          s.object('Bob', components=[bobbing(0.12, 1.1)], children=[$.model(kind)]),
        ]) + { scale: [1.2, 1.2, 1.2] },
      ]),
      // Wide enough to stop on without hunting for the spot; the player
      // only (layer 0).
      s.object('Trigger', id=id('Trigger'), components=[
        { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: [1.4, 2, 1.4], center: [0, 1, 0] } },
        { type: 'Garage.TriggerEvent', fields: { m_triggerWithLayers: 1 } },
      ]),
      s.object('Sparkles', id=id('Sparkles'), position=[0, 0.6, 0], components=[
        { type: 'Engine.ParticleSystem', fields: {
          materials: [{ '$asset': 'ZoneSparkle' }],
          playOnAwake: false,
          loop: false,
          duration: 0.5,
          rate: 0,
          bursts: [{ time: 0, count: 24 }],
          startLifetime: [0.4, 0.8],
          startSpeed: [2, 3.5],
          startSize: [0.12, 0.26],
          startColor: '#fff3b0',
          endColor: [1, 1, 1, 0],
          gravity: 2,
          shape: 'Box',
          boxSize: [1, 0.6, 1],
        } },
      ]),
    ]),

  // The studio the offer screen's camera films: each kind's model turning
  // on its disc, all hidden until an offer shows one, far above the world
  // where no other camera looks. The spawner turns `studioTurn` with its
  // rotator. The camera draws into the picture "BonusViewTexture" on a
  // clear ground, so the card shows through round the model.
  studioAt:: [0, 120, 0],
  studio(extra=[])::
    s.object('BonusStudio', position=$.studioAt, children=[
      s.object('MenuCamera', id='bonusMenuCamera', position=[0, 1.25, 3.4], components=[
        { type: 'Engine.Camera', fields: {
          fieldOfView: 35,
          clearMode: 'SolidColor',
          backgroundColor: [0, 0, 0, 0],
          depth: -5,
          nearClip: 0.5,
          farClip: 12,
          targetPicture: 'BonusViewTexture',
        } },
      ]) + { rotation: { euler: [10, 180, 0] } },
      s.object('Turn', id='studioTurn', components=[
        {
          type: 'TweenAnimations.TweenLocalRotate',
          fields: {
            duration: 6,
            loops: -1,
            loopType: 'Restart',
            ease: 'Linear',
            startRotation: [0, 0, 0],
            endRotation: [0, 360, 0],
            rotateMode: 'FullTurns',
          },
        },
      ], children=[
        s.object('Visual' + kind, id='bonusVisual' + kind, active=false, children=[
          p.mesh('Disc', 'Cylinder', { radius: 0.62, height: 0.08, segments: 28, bevel: 0.03, color: $.kinds[kind].disc }, [0, 0.05, 0]),
          s.object('Model', position=[0, 0.1, 0], children=[$.model(kind)]),
        ]) + { scale: [1.25, 1.25, 1.25] }
        for kind in $.order
      ] + extra),
    ]),

  // The spawner's fields: every pickup with its studio visual, shown once
  // the first station's flow `flow` (an id) has reached `flowIndex`.
  adsFields(flow, flowIndex):: {
    _rvBonusInfos: [
      {
        RvBonus: { '$template': $.template(kind) },
        VisualForMenu: ref('bonusVisual' + kind),
        FlowIndex: flowIndex,
        FTUECheck: ref(flow),
      }
      for kind in $.order
    ],
    // Chest gains by level: the dearest unlock within reach, and half,
    // once or twice more.
    _moneyGainPercents: [0, 0.5, 1],
    _workerBonusDuration: 60,
    _workerBonusSpeed: 2,
    _bigChestCooldown: 180,
    _uiCamera: ref('bonusMenuCamera'),
    _visualsRotator: ref('studioTurn'),
  },

  // A lane's bonus spots, at `at` ([x, z] pairs in the lane's frame).
  spots(laneId, at)::
    s.object('BonusSpots', id=laneId + 'BonusSpots', components=[
      { type: 'Garage.BonusSpotContainer' },
    ], children=[
      s.object('Spot' + i, position=[at[i][0], 0, at[i][1]], components=[{ type: 'Garage.BonusSpot' }])
      for i in std.range(0, std.length(at) - 1)
    ]),

  // The player's looks: one set of objects a speed kind (shoes, car,
  // horse, jetpack, plane, in that order), all hidden, and the magnet that
  // circles him while its bonus runs. `id` is the player's.
  //   modelChildren  under the turning model, beside the figure
  //   figureParts    { path: objects } added inside the figure's parts
  //   children       under the player's root
  //   fields         the controller's
  playerLooks(id):: {
    local look(name, objects) = s.object(name, id=id + name, active=false, children=objects),
    modelChildren: [
      look('SpeedKart', [$.kart() + { position: [0, 0.05, 0.1] }]),
      look('SpeedHorse', [$.horse(rider=true) + { position: [0, -0.05, 0.05], scale: [1.1, 1.1, 1.1] }]),
      look('SpeedPlane', [$.plane() + { position: [0, 0.35, 0.05] }]),
    ],
    figureParts: {
      LegL: [look('SpeedShoeL', [$.sneaker('Shoe', 1) + { position: [0, -0.67, 0.03], scale: [1.25, 1.25, 1.25] }])],
      LegR: [look('SpeedShoeR', [$.sneaker('Shoe', -1) + { position: [0, -0.67, 0.03], scale: [1.25, 1.25, 1.25] }])],
      Body: [look('SpeedJetpack', [$.jetpack() + { position: [0, -0.6, -0.24] }])],
    },
    children: [
      // On a layer of its own, so that the zones, lanes and cars its wide
      // sphere reaches leave it out at once.
      s.object('Magnet', id=id + 'Magnet', components=[
        // Its radius is set from the collecter's each frame; money only.
        { type: 'Engine.SphereCollider', fields: { isTrigger: true, radius: 1 } },
        { type: 'Garage.TriggerEvent', fields: { m_triggerWithLayers: 512 } },
        { type: 'Garage.MagnetCollecter', fields: {
          _trigger: ref(id + 'Magnet'),
          _collider: ref(id + 'Magnet'),
          _visual: ref(id + 'MagnetVisual'),
        } },
      ], children=[
        s.object('Visual', id=id + 'MagnetVisual', components=[turning(2.4)], children=[
          $.magnet() + { position: [0.85, 1.2, 0], rotation: { euler: [0, 0, -20] }, scale: [0.8, 0.8, 0.8] },
        ]),
      ]) + { layer: $.magnetLayer },
    ],
    fields: {
      _speedBonusVisuals: [
        { VisualObjects: [ref(id + 'SpeedShoeL'), ref(id + 'SpeedShoeR')] },
        { VisualObjects: [ref(id + 'SpeedKart')] },
        { VisualObjects: [ref(id + 'SpeedHorse')] },
        { VisualObjects: [ref(id + 'SpeedJetpack')] },
        { VisualObjects: [ref(id + 'SpeedPlane')] },
      ],
      _magnetCollecter: ref(id + 'Magnet'),
    },
  },

  // Adds figureParts' objects inside the figure of a character object made
  // by characters.libsonnet: under Model/Figure/<part>.
  withFigureParts(character, parts)::
    local intoFigure(figure) = figure {
      children: [
        if std.objectHas(parts, part.name) then part { children+: parts[part.name] } else part
        for part in figure.children
      ],
    };
    character {
      children: [
        if child.name == 'Model' then child {
          children: [if f.name == 'Figure' then intoFigure(f) else f for f in child.children],
        } else child
        for child in character.children
      ],
    },
}
