// The painting service: the paint gun stand, a bucket bench for each
// colour, what a character carries to paint with, the painting worker, and
// what a car carries to be repainted (its paint zones, their panels and the
// request bubble).
local ch = import 'characters.libsonnet';
local fuels = import 'fuel.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

local ref(id) = { '$ref': id };
local sound(name, id, data) = (import 'audio.libsonnet').player(name, data, id);
local burst(name, id, color, position=[0, 0, 0], count=24, size=[0.12, 0.26], loop=false, material='ZoneSparkle') =
  s.object(name, id=id, position=position, components=[
    { type: 'Engine.ParticleSystem', fields: {
      materials: [{ '$asset': material }],
      playOnAwake: false,
      loop: loop,
      duration: 0.6,
      rate: if loop then 18 else 0,
      bursts: if loop then [] else [{ time: 0, count: count }],
      startLifetime: [0.4, 0.8],
      startSpeed: [1.2, 2.6],
      startSize: size,
      startColor: color,
      endColor: [1, 1, 1, 0],
      gravity: 1.5,
      shape: 'Box',
      boxSize: [0.5, 0.3, 0.5],
    } },
  ]);

{
  // The four paints, as the data names them, and how each looks.
  paints:: ['Blue', 'Red', 'Yellow', 'Green'],
  colors:: {
    Blue: '#3f7fe0',
    Red: '#e2453c',
    Yellow: '#ffd23f',
    Green: '#4fae4e',
    primer: '#a4a9b0',
    gun: '#8f98a8',
    stand: '#c98b5a',
    tin: '#d9dde4',
  },

  // A bench's volume and its worker's spot, as washing's benches are made.
  local bench(name, id, position, type, fields, children, size) =
    s.object(name, id=id, position=position, components=[
      { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: size, center: [0, 1, 0] } },
      { type: type, fields: {
        _trigger: ref(id),
        _interactionTarget: ref(id + 'Target'),
        _audioObject: ref(id + 'Sound'),
      } + fields },
    ], children=[
      s.object('Target', id=id + 'Target'),
      p.mesh('Marker',
             'Cylinder',
             { radius: std.min(size[0], size[2]) / 2 - 0.1, height: 0.02, segments: 24, color: '#f4f1e8' },
             [0, 0.085, 0],
             castShadows=false),
    ] + children),

  // The paint gun's look: a body, a grip, a nozzle and a tank on top in
  // `tank`'s colour.
  gunModel(name, tank, id=null)::
    s.object(name, id=id, children=[
      p.box('Body', [0.14, 0.18, 0.38], $.colors.gun, radius=0.05),
      p.box('Grip', [0.11, 0.28, 0.13], '#3d4455', position=[0, -0.2, -0.08], radius=0.04),
      p.cylinder('Nozzle', 0.045, 0.22, '#3d4455', position=[0, 0.02, 0.28], rotation=[90, 0, 0], segments=10),
      p.cylinder('Tank', 0.11, 0.2, tank, position=[0, 0.2, -0.04], segments=14),
    ]),

  // A stand with the paint gun hanging on it and a spare tin.
  gunBench(position, id='gunBench', name='PaintGunToolBench', size=[1.5, 2, 1.5])::
    bench(name, id, position, 'Garage.Tools.PaintGunToolBench', { _visualTool: ref(id + 'Gun') }, [
      p.box('Post', [0.24, 1.5, 0.24], p.palette.lampPole, position=[0, 0.75, -0.55], radius=0.06),
      p.box('Hook', [0.5, 0.08, 0.08], p.palette.lampPole, position=[0.2, 1.35, -0.45], radius=0.03),
      p.box('Shelf', [0.8, 0.08, 0.45], $.colors.stand, position=[0, 0.7, -0.45], radius=0.03),
      p.cylinder('SpareTin', 0.16, 0.24, $.colors.tin, position=[-0.22, 0.86, -0.45], segments=14),
      $.gunModel('Gun', $.colors.primer, id=id + 'Gun') + { position: [0.3, 1.05, -0.35] },
      sound('Sound', id + 'Sound', 'TakeGun'),
    ], size),

  // A big open tin of one paint on a pallet, a drip down its side and a
  // stirring stick; it sparkles in its colour while a gun holds it.
  bucketBench(position, paint, id, name=null, size=[1.5, 2, 1.5])::
    local c = $.colors[paint];
    bench(if name == null then 'PaintBucket' + paint + 'ToolBench' else name,
          id,
          position,
          'Garage.Tools.PaintBucketToolBench',
          { _paintColor: paint, _selectedFX: ref(id + 'Selected') },
          [
            p.box('Pallet', [0.9, 0.14, 0.8], $.colors.stand, position=[0, 0.07, -0.4], radius=0.03),
            p.cylinder('Tin', 0.36, 0.56, $.colors.tin, position=[0, 0.42, -0.4], segments=22),
            p.cylinder('Band', 0.37, 0.18, c, position=[0, 0.4, -0.4], segments=22),
            p.cylinder('Paint', 0.32, 0.04, c, position=[0, 0.71, -0.4], segments=22),
            p.box('Drip', [0.08, 0.22, 0.04], c, position=[0.2, 0.6, -0.05], radius=0.02),
            p.box('Stick', [0.05, 0.6, 0.05], '#e4c08a', position=[-0.1, 0.9, -0.45], radius=0.02) + { rotation: { euler: [0, 0, 18] } },
            burst('Selected', id + 'Selected', c, position=[0, 0.9, -0.4], loop=true),
            sound('Sound', id + 'Sound', 'TakePaint'),
          ],
          size),

  // The painting service of a station, for world.station: each lane gets the
  // gun stand in the middle of its near side, past the walk round the car,
  // and a bucket at each corner, turned so that its tin stands away from the
  // car. The gun comes first in the lane's benches, then the buckets; the
  // station's first car asks for the main lane's first bucket.
  service(corner=[4.2, 2.1], gunAt=2.75, size=[1.5, 2, 1.5], gunSize=[1.4, 2, 1.0]):: {
    type: 'Garage.PaintingStation',
    // Between the far buckets and the painter's seat; the gun has the near side.
    bonusSpots:: [[2, -2.35], [-2, -2.35]],
    fields(lanes):: { _firstTimeBucketToolBench: ref(lanes[0] + $.paints[0]) },
    // What a world's player carries to paint; his brush comes with the washing kit.
    player(id):: {
      states: $.paintingStates(id, id + 'Follower'),
      kit: $.paintingKit(id, brush=false),
      children: $.followers(id + 'Follower'),
    },
    lane(laneId):: {
      benches: [laneId + 'Gun'] + [laneId + paint for paint in $.paints],
      children: [
        $.gunBench([0, 0, gunAt], id=laneId + 'Gun', size=gunSize) + { rotation: { euler: [0, 180, 0] } },
      ] + [
        // Blue and red on the far side, yellow and green on the near side.
        local at = [[corner[0], -corner[1]], [-corner[0], -corner[1]], [corner[0], corner[1]], [-corner[0], corner[1]]][i];
        $.bucketBench([at[0], 0, at[1]], $.paints[i], laneId + $.paints[i], size=size)
        + (if at[1] > 0 then { rotation: { euler: [0, 180, 0] } } else {})
        for i in std.range(0, 3)
      ],
    },
  },

  // The painting station's first visit, on the lane `lane` of the station
  // made by service() (ids): it points at the lane's gun, then at its first
  // bucket, then at the car. `fields` are the tutorial's other settings.
  tutorial(name, lane, player='player', fields={})::
    (import 'tutorials.libsonnet').tutorial(name, 'Garage.PaintingTutoSequence', {
      _player: ref(player),
      _lane: ref(lane),
      _toolBenches: [ref(lane + 'Gun'), ref(lane + $.paints[0])],
    } + fields),

  // Props that tell the painting station from afar: a giant paint tin with
  // a brush across it, stacked tins and a board of colour swatches.
  props(position=[0, 0, 0])::
    s.object('PaintingProps', position=position, children=[
      p.cylinder('GiantTin', 0.9, 1.5, $.colors.tin, position=[0, 0.75, 0], segments=28),
      p.cylinder('GiantBand', 0.92, 0.5, $.colors.Red, position=[0, 0.7, 0], segments=28),
      p.cylinder('GiantPaint', 0.82, 0.06, $.colors.Blue, position=[0, 1.51, 0], segments=28),
      p.box('BrushHandle', [0.16, 0.16, 1.6], '#c98b5a', position=[0.2, 1.75, 0], radius=0.06) + { rotation: { euler: [20, 30, 0] } },
      p.box('BrushHead', [0.5, 0.2, 0.4], $.colors.Yellow, position=[-0.05, 1.55, 0.7], radius=0.06) + { rotation: { euler: [20, 30, 0] } },
      p.cylinder('TinA', 0.3, 0.42, $.colors.Green, position=[1.4, 0.21, 0.5], segments=16),
      p.cylinder('TinB', 0.3, 0.42, $.colors.Yellow, position=[1.5, 0.21, -0.2], segments=16),
      p.cylinder('TinC', 0.3, 0.42, $.colors.Blue, position=[1.45, 0.63, 0.15], segments=16),
      p.box('Board', [0.12, 1.2, 1.6], '#f7e3c3', position=[-1.6, 1.3, 0], radius=0.05),
      p.box('BoardLeg', [0.1, 0.8, 0.1], p.palette.lampPole, position=[-1.6, 0.4, 0], radius=0.03),
    ] + [
      p.box('Swatch' + $.paints[i], [0.06, 0.4, 0.32], $.colors[$.paints[i]], position=[-1.52, 1.5 - 0.45 * std.floor(i / 2), -0.38 + 0.76 * (i % 2)], radius=0.04)
      for i in std.range(0, 3)
    ]),

  // What a character carries to paint, under its visible model: the gun in
  // the right hand in its five looks, each coloured one with its spray, and
  // the hiss. `brush` adds the paint brush, for a character that has none
  // from another kit. `id` prefixes the ids.
  paintingKit(id, brush=true)::
    local gun = id + 'PaintGun';
    [
      s.object('PaintGun', id=gun, position=[-0.34, 0.95, 0.3], components=[
        { type: 'Garage.Tools.PaintGunTool', fields: {
          _emptyGun: { visual: ref(gun + 'Empty') },
          _audioObject: ref(gun + 'Hiss'),
        } + {
          ['_' + std.asciiLower(paint) + 'Gun']: { visual: ref(gun + paint), fx: ref(gun + paint + 'Spray') }
          for paint in $.paints
        } },
      ], children=[
        $.gunModel('Empty', $.colors.primer, id=gun + 'Empty'),
      ] + [
        $.gunModel(paint, $.colors[paint], id=gun + paint) + {
          children+: [
            burst('Spray', gun + paint + 'Spray', $.colors[paint], position=[0, 0.02, 0.5], loop=true, size=[0.16, 0.32]) + {
              components: [c { fields+: { startSpeed: [2.5, 4], gravity: 0.6, boxSize: [0.12, 0.12, 0.12] } } for c in super.components],
            },
          ],
        }
        for paint in $.paints
      ] + [sound('Hiss', gun + 'Hiss', 'UsingPaintGun')]),
    ] + (if brush then [
           s.object('Brush', id=id + 'Brush', position=[0, 0.9, 0.55], components=[
             { type: 'Engine.Painter', fields: { color: '#ffffff', radius: 0.45, hardness: 0.3 } },
           ]),
         ] else []),

  // The paint gun state, for a character's "States" child; `id` as in paintingKit.
  paintingStates(id, follower)::
    [
      { type: 'Garage.CharacterStates.PaintGunState', fields: { _paintGun: ref(id + 'PaintGun'), _splineController: ref(follower + 'Paint') } },
    ],
  // The spline follower the paint gun state walks round a car with.
  followers(follower)::
    [s.object('PaintFollower', id=follower + 'Paint', components=[{ type: 'Engine.SplineFollower', fields: { speed: 4 } }])],

  // The worker of a painting lane: it rests at `seat` and serves `lane` with
  // the gun bench `gun` and the buckets `buckets` (ids), tried in order.
  worker(name, id, position, seat, lane, gun='gunBench', buckets=[], speed=3.5, skins=null, motion='CharacterMotion')::
    ch.worker(name,
              id,
              position,
              seat,
              lane,
              controllerType='Garage.PaintingWorkerController',
              speed=speed,
              look=ch.looks.worker { shirt: '#e2453c' },
              extraStates=$.paintingStates(id, id + 'Follower'),
              controllerFields={
                _toolBenches: [ref(b) for b in buckets],
                _mainToolBench: ref(gun),
                _painter: ref(id + 'Brush'),
              },
              modelChildren=$.paintingKit(id),
              children=$.followers(id + 'Follower'),
              skins=skins,
              motion=motion),

  // The paint nearest to a '#rrggbb' colour: the one a car of that colour avoids.
  nearestPaint(color)::
    local rgb(hex) = [std.parseHex(std.substr(hex, 1 + 2 * i, 2)) for i in std.range(0, 2)];
    local distance(a, b) = std.foldl(function(acc, i) acc + (a[i] - b[i]) * (a[i] - b[i]), std.range(0, 2), 0);
    local scored = [{ paint: paint, d: distance(rgb(color), rgb($.colors[paint])) } for paint in $.paints];
    std.sort(scored, function(x) x.d)[0].paint,

  // What a car of the model `m` (cars.libsonnet), `length` long, carries to be
  // repainted: its requirement, a ring of four paint zones whose triggers
  // reach past a character on the walk, a panel over each part of the body
  // (hidden until a painting station shows them in their undercoat), the
  // gesture hint of the first paint job, the spray puff and the request
  // bubble. `avoid` is the paint it never asks for, its own colour.
  carPieces(m, length, avoid='Red')::
    local w = m.width;
    local sideX = w / 2;
    local endZ = length / 2;
    local halfW = w / 2 + 0.9;
    local belt = std.min(std.foldl(function(acc, win) std.min(acc, std.foldl(function(a, pt) std.min(a, pt[1]), win, 9)), m.windows, 9), 0.9) - 0.04;
    // The profile cut by a half-plane: keep the points where f(point) >= 0.
    local clip(poly, f) =
      local n = std.length(poly);
      std.flattenArrays([
        local a = poly[i];
        local b = poly[(i + 1) % n];
        local fa = f(a);
        local fb = f(b);
        local cross = [a[0] + (b[0] - a[0]) * fa / (fa - fb), a[1] + (b[1] - a[1]) * fa / (fa - fb)];
        (if fa >= 0 then [a] else []) + (if (fa >= 0) != (fb >= 0) then [cross] else [])
        for i in std.range(0, n - 1)
      ]);
    local panelMesh(name, id, outline, depth, position, scale=[1, 1, 1]) =
      s.object(name, id=id, position=position, components=[
        { type: 'Engine.MeshRenderer', fields: { materials: [{ '$asset': 'ToyLit' }] } },
        { type: 'Engine.ProceduralMesh', fields: {
          shape: 'Extrude',
          outline: outline,
          depth: depth,
          bevel: 0.06,
          color: $.colors.primer,
          meshRotation: [0, -90, 0],
        } },
      ]) + { active: false, scale: scale };
    local zone(name, center, size, panels) =
      s.object('Paint' + name, id='paintZone' + name, position=center, components=[
        { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: size } },
        { type: 'Garage.TriggerEvent', fields: { m_triggerWithLayers: 1 } },
      ]);
    local lower = clip(m.profile, function(pt) belt - pt[1]);
    local front = clip(m.profile, function(pt) pt[0]);
    local rear = clip(m.profile, function(pt) -pt[0]);
    {
      components: [{
        type: 'Garage.PaintingCarSpec',
        fields: {
          _colorPaintToAvoid: avoid,
          _colorPainterName: '_BaseColor',
          _blueColor: $.colors.Blue,
          _redColor: $.colors.Red,
          _yellowColor: $.colors.Yellow,
          _greenColor: $.colors.Green,
          _cleanColor: '#ffffff00',
          _paintingZone: [
            { Trigger: ref('paintZone' + z), OptionalMeshRenderers: [ref('paintPanel' + z)] }
            for z in ['Left', 'Right', 'Front', 'Rear']
          ],
          _paintTutorial: ref('paintTutorial'),
          _paintFX: ref('paintFX'),
        },
      }],
      children: [
        s.object('PaintZones', children=[
          zone('Left', [-sideX - 0.15, 0.8, 0], [1.3, 1.6, length - 1.2], []),
          zone('Right', [sideX + 0.15, 0.8, 0], [1.3, 1.6, length - 1.2], []),
          zone('Front', [0, 0.8, endZ - 0.1], [w + 1.2, 1.6, 1.5], []),
          zone('Rear', [0, 0.8, -endZ + 0.1], [w + 1.2, 1.6, 1.5], []),
        ]),
        // The panels lie over the body: the two halves of its shell, a
        // little larger than the body, and a band along each side below the
        // windows over them.
        s.object('PaintPanels', children=[
          panelMesh('Front', 'paintPanelFront', front, w + 0.012, [0, -0.004, 0], [1, 1.008, 1.008]),
          panelMesh('Rear', 'paintPanelRear', rear, w + 0.012, [0, -0.004, 0], [1, 1.008, 1.008]),
          panelMesh('Left', 'paintPanelLeft', lower, 0.05, [-sideX - 0.02, 0, 0]),
          panelMesh('Right', 'paintPanelRight', lower, 0.05, [sideX + 0.02, 0, 0]),
        ]),
        // The gesture hint of the first paint job, hidden until the station
        // shows it: an arrowhead in the blue paint running round the walk.
        s.object('PaintTutorial', id='paintTutorial', position=[halfW, 0.12, 0], components=[
          { type: 'Engine.SplineFollower', fields: {
            spline: ref('walk'),
            speed: 3,
            endMode: 'Loop',
            playing: false,
            faceTravel: true,
          } },
          { type: 'Engine.TrailRenderer', fields: {
            time: 0.7,
            minVertexDistance: 0.08,
            startWidth: 0.32,
            endWidth: 0,
            color: '#3f7fe0cc',
          } },
          { type: 'Garage.CarSplineTutorial', fields: {
            _spline: ref('paintTutorial'),
            _trail: ref('paintTutorial'),
            _arrow: ref('paintTutorialArrow'),
          } },
        ], children=[
          s.object('Arrow', id='paintTutorialArrow', children=[
            p.mesh('Head',
                   'Extrude',
                   { outline: [[-0.32, -0.2], [0.32, -0.2], [0, 0.4]], depth: 0.08, color: $.colors.Blue },
                   [0, 0.05, 0],
                   rotation=[90, 0, 0],
                   castShadows=false),
          ]),
        ]) + { active: false },
        burst('PaintFX', 'paintFX', '#ffffff', position=[0, 1, 0], count=30, size=[0.14, 0.3]),
      ],
    },

  // The speech bubble over a car and the icons it can show: a colour blob
  // for each paint request, a drop for each fuel, and a happy, a content,
  // an angry and an impatient face. Each icon carries its own
  // card, so that the bubble shows only while an icon does; the bubble
  // itself is the puff that pops it up. For the car's `_bubble` field.
  bubble(height=2.5)::
    local card(name, id, children) =
      s.object(name, id=id, components=[
        { type: 'Engine.ParticleSystem', fields: { materials: [{ '$asset': 'ZoneSparkle' }], playOnAwake: false, loop: false, duration: 0.3, rate: 0, bursts: [{ time: 0, count: 8 }], startLifetime: [0.3, 0.5], startSpeed: [0.6, 1.2], startSize: [0.1, 0.2], startColor: '#ffffff' } },
      ], children=[
        // Leaning back toward the camera on the car's +X side.
        s.object('Card', children=[
          p.box('Rim', [0.06, 0.9, 1.1], '#3d4455', position=[-0.03, 0, 0], radius=0.22, castShadows=false),
          p.box('Panel', [0.08, 0.8, 1.0], '#fffdf5', radius=0.2, castShadows=false),
          p.box('Tail', [0.06, 0.28, 0.28], '#ffffff', position=[0, -0.42, 0.1], radius=0.06, castShadows=false) + { rotation: { euler: [45, 0, 0] } },
        ] + children) + { rotation: { euler: [0, 0, 55] }, scale: [1.3, 1.3, 1.3] },
      ]) + { active: false };
    local blob(c) = [
      p.cylinder('Drop', 0.26, 0.06, c, position=[0.06, 0.02, 0], rotation=[0, 0, 90], segments=20),
      p.cylinder('Tin', 0.12, 0.06, '#8f98a8', position=[0.06, -0.2, 0.22], rotation=[0, 0, 90], segments=12),
    ];
    // A fuel request: a drop of the fuel's colour under a pump nozzle.
    local drop(c) = [
      p.cylinder('Drop', 0.24, 0.06, c, position=[0.06, -0.04, 0], rotation=[0, 0, 90], segments=20),
      p.box('Nozzle', [0.06, 0.14, 0.3], '#3d4455', position=[0.06, 0.28, 0.04], radius=0.03),
    ];
    // A face; `mood` is 'happy', 'ok', 'angry' or 'waiting'.
    local face(c, mood) = [
      p.cylinder('Face', 0.3, 0.06, c, position=[0.06, 0, 0], rotation=[0, 0, 90], segments=20),
      p.box('EyeL', [0.04, 0.08, 0.06], p.palette.eye, position=[0.1, 0.08, -0.1], radius=0.02),
      p.box('EyeR', [0.04, 0.08, 0.06], p.palette.eye, position=[0.1, 0.08, 0.1], radius=0.02),
    ] + (if mood == 'waiting' then [
           // Impatient: a mouth of three dots.
           p.box('Dot' + i, [0.04, 0.06, 0.06], p.palette.eye, position=[0.1, -0.1, (i - 1) * 0.11], radius=0.02)
           for i in std.range(0, 2)
         ] else [
           p.box('Mouth', [0.04, 0.05, 0.24], p.palette.eye, position=[0.1, -0.1, 0], radius=0.02),
         ]) + (if mood == 'happy' then [
                 p.box('MouthL', [0.04, 0.05, 0.08], p.palette.eye, position=[0.1, -0.06, -0.14], radius=0.02),
                 p.box('MouthR', [0.04, 0.05, 0.08], p.palette.eye, position=[0.1, -0.06, 0.14], radius=0.02),
               ] else if mood == 'ok' || mood == 'waiting' then [] else [
                 p.box('MouthL', [0.04, 0.05, 0.08], p.palette.eye, position=[0.1, -0.14, -0.14], radius=0.02),
                 p.box('MouthR', [0.04, 0.05, 0.08], p.palette.eye, position=[0.1, -0.14, 0.14], radius=0.02),
               ]);
    {
      fields: {
                _mainBubble: ref('bubbleMain'),
                _emojiWin: ref('bubbleHappy'),
                _emojiOk: ref('bubbleOk'),
                _emojiLose: ref('bubbleAngry'),
                _emojiWaiting: ref('bubbleWaiting'),
              } + { ['_' + std.asciiLower(paint) + 'Paint']: ref('bubble' + paint) for paint in $.paints }
              + { ['_' + std.asciiLower(fuel) + 'Fuel']: ref('bubble' + fuel + 'Fuel') for fuel in fuels.fuels },
      object: s.object('Bubble', id='bubbleMain', position=[0.6, height, 0], components=[
        { type: 'Engine.ParticleSystem', fields: { materials: [{ '$asset': 'Foam' }], playOnAwake: false, loop: false, duration: 0.3, rate: 0, bursts: [{ time: 0, count: 10 }], startLifetime: [0.3, 0.6], startSpeed: [0.8, 1.6], startSize: [0.15, 0.3], startColor: '#ffffff' } },
      ], children=[
        card(paint, 'bubble' + paint, blob($.colors[paint]))
        for paint in $.paints
      ] + [
        card(fuel + 'Fuel', 'bubble' + fuel + 'Fuel', drop(fuels.colors[fuel]))
        for fuel in fuels.fuels
      ] + [
        card('Happy', 'bubbleHappy', face('#ffd23f', 'happy')),
        card('Ok', 'bubbleOk', face('#9fd36b', 'ok')),
        card('Angry', 'bubbleAngry', face('#e2453c', 'angry')),
        // Done, but the lane ahead is still busy.
        card('Waiting', 'bubbleWaiting', face('#f2a03d', 'waiting')),
      ]),
    },
}
