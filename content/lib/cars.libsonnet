// The customer cars: distinct toy silhouettes with windows, lights and
// wheels. A car is long along its local Z with its nose at +Z (cars park at a
// yaw of -90, facing world -X). Its body is one extruded side profile on a
// child at the origin, unturned, so that paint and dirt can cover it; each
// wheel has a holder of its own so that it can turn.
local p = import 'props.libsonnet';
local repair = import 'repair.libsonnet';
local s = import 'scene.libsonnet';
local tc = import 'tire_change.libsonnet';

local glassMaterial = [{ '$asset': 'Glass' }];
local wheelRadius = 0.34;

// A side profile as [along, up] points, from the rear bottom, counter-clockwise.
local models = {
  Compact: {
    width: 1.5,
    wheelbase: [-1.0, 1.0],
    profile: [
      [-1.5, 0.28],
      [1.5, 0.28],
      [1.56, 0.46],
      [1.5, 0.72],
      [0.78, 0.82],
      [0.28, 1.36],
      [-1.18, 1.4],
      [-1.46, 1.02],
      [-1.56, 0.5],
    ],
    windows: [
      [[-0.36, 0.9], [0.62, 0.9], [0.24, 1.28], [-0.36, 1.3]],
      [[-1.32, 0.92], [-0.5, 0.92], [-0.5, 1.31], [-1.12, 1.32]],
    ],
    windscreen: [[0.78, 0.82], [0.28, 1.36]],
    rearScreen: [[-1.18, 1.4], [-1.46, 1.02]],
  },
  Sedan: {
    width: 1.6,
    wheelbase: [-1.25, 1.25],
    profile: [
      [-1.9, 0.28],
      [1.9, 0.28],
      [1.96, 0.46],
      [1.9, 0.7],
      [0.92, 0.78],
      [0.42, 1.3],
      [-0.72, 1.32],
      [-1.18, 0.82],
      [-1.86, 0.78],
      [-1.96, 0.5],
    ],
    windows: [
      [[-0.1, 0.86], [0.76, 0.86], [0.38, 1.23], [-0.1, 1.25]],
      [[-1.0, 0.86], [-0.24, 0.86], [-0.24, 1.25], [-0.68, 1.26]],
    ],
    windscreen: [[0.92, 0.78], [0.42, 1.3]],
    rearScreen: [[-0.72, 1.32], [-1.18, 0.82]],
  },
  Pickup: {
    width: 1.64,
    wheelbase: [-1.2, 1.2],
    profile: [
      [-1.9, 0.28],
      [1.9, 0.28],
      [1.96, 0.5],
      [1.9, 0.82],
      [1.02, 0.88],
      [0.7, 1.44],
      [-0.16, 1.46],
      [-0.22, 0.96],
      [-1.9, 0.96],
      [-1.96, 0.5],
    ],
    windows: [
      [[-0.08, 0.98], [0.9, 0.98], [0.62, 1.38], [-0.08, 1.39]],
    ],
    windscreen: [[1.02, 0.88], [0.7, 1.44]],
    rearScreen: null,
  },
  Van: {
    width: 1.66,
    wheelbase: [-1.15, 1.2],
    profile: [
      [-1.8, 0.28],
      [1.8, 0.28],
      [1.86, 0.5],
      [1.8, 0.88],
      [1.42, 1.0],
      [1.06, 1.76],
      [-1.72, 1.8],
      [-1.84, 1.58],
      [-1.86, 0.5],
    ],
    windows: [
      [[0.5, 1.06], [1.3, 1.06], [1.0, 1.66], [0.5, 1.66]],
      [[-0.5, 1.12], [0.34, 1.12], [0.34, 1.66], [-0.5, 1.66]],
      [[-1.6, 1.12], [-0.66, 1.12], [-0.66, 1.66], [-1.6, 1.66]],
    ],
    windscreen: [[1.42, 1.0], [1.06, 1.76]],
    rearScreen: null,
  },
  Limo: {
    width: 1.64,
    wheelbase: [-1.6, 1.5],
    profile: [
      [-2.3, 0.28],
      [2.3, 0.28],
      [2.36, 0.45],
      [2.3, 0.68],
      [1.3, 0.75],
      [0.82, 1.2],
      [-1.4, 1.22],
      [-1.82, 0.78],
      [-2.26, 0.74],
      [-2.36, 0.5],
    ],
    windows: [
      [[0.0, 0.83], [1.14, 0.83], [0.78, 1.15], [0.0, 1.16]],
      [[-1.4, 0.83], [-0.14, 0.83], [-0.14, 1.16], [-1.26, 1.17]],
    ],
    windscreen: [[1.3, 0.75], [0.82, 1.2]],
    rearScreen: [[-1.4, 1.22], [-1.82, 0.78]],
  },
};

// A thin pane of glass lying on the slope between two profile points,
// nudged out of the body along the slope's outward normal.
local pane(name, a, b, width) =
  local front = if a[0] > b[0] then a else b;
  local back = if a[0] > b[0] then b else a;
  local dz = front[0] - back[0];
  local dy = front[1] - back[1];  // below zero on a windscreen, above on a rear screen
  local len = std.sqrt(dz * dz + dy * dy);
  local out = 0.025;
  s.object(name,
           position=[0, (a[1] + b[1]) / 2 + out * dz / len, (a[0] + b[0]) / 2 - out * dy / len],
           components=[
             { type: 'Engine.MeshRenderer', fields: { materials: glassMaterial, castShadows: false } },
             { type: 'Engine.ProceduralMesh', fields: {
               shape: 'Box',
               size: [width - 0.16, 0.03, len - 0.1],
               cornerRadius: 0.015,
               segments: 4,
               color: '#ffffff',
             } },
           ]) + { rotation: { euler: [-std.atan(dy / dz) * 180 / 3.14159265, 0, 0] } };

local wheel(name, x, z) =
  s.object(name, position=[x, wheelRadius, z], children=[
    p.cylinder('Tire', wheelRadius, 0.28, p.palette.tire, rotation=[0, 0, 90], segments=18),
    p.cylinder('Rim', wheelRadius * 0.55, 0.3, p.palette.rim, rotation=[0, 0, 90], segments=12),
  ]);

// The look of dirt laid over the body through its paint mask, and the
// mask's clear look once the car is washed.
local dirtColor = '#6b5236a8';
local cleanColor = '#ffffff00';

// A washing zone: a trigger box over one part of the body that characters
// and the jet's aim point enter, and its foam, authored at full scale.
local washZone(name, center, size, foamAt, foamSpread) =
  s.object(name, id='zone' + name, position=center, components=[
    { type: 'Engine.BoxCollider', fields: { isTrigger: true, size: size } },
    { type: 'Garage.TriggerEvent', fields: { m_triggerWithLayers: 1 } },
  ], children=[
    s.object('Foam', id='foam' + name, position=foamAt, children=[
      p.sphere('Bubble' + i,
               [0.32, 0.26, 0.22, 0.3, 0.2][i],
               '#fbfdff',
               position=[
                 foamSpread[0] * [0, 0.7, -0.7, 0.3, -0.4][i],
                 [0.05, 0.12, 0.0, 0.22, 0.18][i],
                 foamSpread[1] * [0, 0.6, -0.5, -0.8, 0.8][i],
               ],
               segments=10)
      for i in std.range(0, 4)
    ]),
  ]);

local sound(name, data) = (import 'audio.libsonnet').player(name, data);

{
  models:: std.objectFields(models),

  // A customer car as the road's spawner copies it: the look of `kind`, a
  // trigger box long along Z, the driver, the walk round it for the
  // characters (closed, counter-clockwise seen from above, on the ground),
  // where its money is dropped and its four sounds. `modelType` is Model1
  // to Model4 (ModelVIP for the VIP car); `specs` are its requirements.
  customer(name, kind, color, modelType, specs=[], speed=4, washing=true, tireChange=false, openWindow=null)::
    local m = models[kind];
    local length = m.profile[1][0] - m.profile[0][0] + 0.2;
    local halfW = m.width / 2 + 0.9;
    local halfL = length / 2 + 0.9;
    // The zones reach from inside the body to past a character's body on
    // the walk, and the jet path runs through all four at waist height.
    local sideX = m.width / 2;
    local endZ = length / 2;
    local zones = [
      washZone('Left', [-sideX - 0.15, 0.8, 0], [1.3, 1.6, length - 1.2], [0.45, 0.35, 0], [0.1, length / 3]),
      washZone('Right', [sideX + 0.15, 0.8, 0], [1.3, 1.6, length - 1.2], [-0.45, 0.35, 0], [0.1, length / 3]),
      washZone('Front', [0, 0.8, endZ - 0.1], [m.width + 1.2, 1.6, 1.5], [0, 0.0, -0.45], [m.width / 2.5, 0.1]),
      washZone('Rear', [0, 0.8, -endZ + 0.1], [m.width + 1.2, 1.6, 1.5], [0, 0.1, 0.45], [m.width / 2.5, 0.1]),
    ];
    local jetX = sideX + 0.15;
    local jetZ = endZ + 0.05;
    // The near wheels are either pumped up or changed on a lift: no world
    // has both services, so a model comes in one kind or the other.
    local tires = if tireChange then tc.carPieces(m, length) else (import 'tire_inflating.libsonnet').carPieces(m, length);
    local painting = (import 'painting.libsonnet').carPieces(m, length, (import 'painting.libsonnet').nearestPaint(color));
    local bubble = (import 'painting.libsonnet').bubble();
    local fuelPieces = (import 'fuel.libsonnet').carPieces(m.width, length);
    local repairPieces = repair.carPieces(kind, m, length, color);
    $.model(name, kind, color, dirt=washing, openWindow=openWindow) + {
      id: 'car',
      components: [
        {
          type: 'Engine.BoxCollider',
          // Wide enough to touch a character standing on the walk round it.
          fields: { isTrigger: true, size: [m.width + 1.6, 1.4, length + 1.6], center: [0, 0.8, 0] },
        },
        {
          type: 'Garage.Car',
          fields: {
            _collider: { '$ref': 'car' },
            _playerSpline: { '$ref': 'walk' },
            _moneySpawnTarget: { '$ref': 'money' },
            _bodyMeshRenderer: { '$ref': 'body' },
            _audioObjectStarting: { '$ref': 'soundStart' },
            _audioObjectDriving: { '$ref': 'soundDrive' },
            _audioObjectStopping: { '$ref': 'soundStop' },
            _audioObjectWaiting: { '$ref': 'soundWait' },
            _bubble+: bubble.fields,
            ModelType: modelType,
          },
        },
        {
          type: 'Garage.CarSplineController',
          fields: { Speed: speed, Length: length, SmoothDuration: 0.5 },
        },
      ] + (if washing then [{
             type: 'Garage.WashingCarSpec',
             fields: {
               _waterJetSpline: { '$ref': 'jetPath' },
               _washingZone: [
                 { Trigger: { '$ref': 'zone' + z }, VisualFoam: { '$ref': 'foam' + z } }
                 for z in ['Left', 'Right', 'Front', 'Rear']
               ],
               _cleanColor: cleanColor,
               _washingTutorial: { '$ref': 'washTutorial' },
               _waterFX: { '$ref': 'waterFX' },
               _cleanFX: { '$ref': 'cleanFX' },
             },
           }] else []) + tires.components + specs + painting.components + fuelPieces.components + repairPieces.components,
      children+: tires.children + (if washing then [
                                     s.object('WashZones', children=zones),
                                     s.object('JetPath', id='jetPath', position=[0, 0.9, 0], components=[
                                       { type: 'Engine.Spline', fields: { closed: true } },
                                     ], children=[
                                       s.object('J' + i, position=[[jetX, 0, jetZ], [-jetX, 0, jetZ], [-jetX, 0, -jetZ], [jetX, 0, -jetZ]][i])
                                       for i in std.range(0, 3)
                                     ]),
                                     // The gesture hint of the first wash, hidden until a station
                                     // shows it: a yellow arrowhead that runs round the walk with a
                                     // fading trail, the way the sponge is to go.
                                     s.object('WashTutorial', id='washTutorial', position=[halfW, 0.12, 0], components=[
                                       { type: 'Engine.SplineFollower', fields: {
                                         spline: { '$ref': 'walk' },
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
                                         color: '#ffd84dcc',
                                       } },
                                       { type: 'Garage.CarSplineTutorial', fields: {
                                         _spline: { '$ref': 'washTutorial' },
                                         _trail: { '$ref': 'washTutorial' },
                                         _arrow: { '$ref': 'washTutorialArrow' },
                                       } },
                                     ], children=[
                                       s.object('Arrow', id='washTutorialArrow', children=[
                                         p.mesh('Head',
                                                'Extrude',
                                                { outline: [[-0.32, -0.2], [0.32, -0.2], [0, 0.4]], depth: 0.08, color: '#ffd84d' },
                                                [0, 0.05, 0],
                                                rotation=[90, 0, 0],
                                                castShadows=false),
                                       ]),
                                     ]) + { active: false },
                                     s.object('WaterFX', id='waterFX', position=[0, 1.0, 0], components=[
                                       { type: 'Engine.ParticleSystem', fields: {
                                         duration: 0.6,
                                         loop: false,
                                         playOnAwake: false,
                                         rate: 40,
                                         startColor: '#9fd8ffcc',
                                         materials: [{ '$asset': 'Foam' }],
                                       } },
                                     ]),
                                     s.object('CleanFX', id='cleanFX', position=[0, 1.6, 0], components=[
                                       { type: 'Engine.ParticleSystem', fields: {
                                         duration: 0.5,
                                         loop: false,
                                         playOnAwake: false,
                                         rate: 30,
                                         startColor: '#fff6b0',
                                         materials: [{ '$asset': 'ZoneSparkle' }],
                                       } },
                                     ]),
                                   ] else []) + painting.children + [bubble.object] + fuelPieces.children + repairPieces.children + [
        s.object('Walk', id='walk', components=[{ type: 'Engine.Spline', fields: { closed: true } }], children=[
          // A rounded rectangle, counter-clockwise seen from above; the cut
          // corners keep the curve from bulging out past them.
          s.object('P' + i, position=[
            [halfW, 0, halfL - 0.6],
            [halfW - 0.6, 0, halfL],
            [-halfW + 0.6, 0, halfL],
            [-halfW, 0, halfL - 0.6],
            [-halfW, 0, -halfL + 0.6],
            [-halfW + 0.6, 0, -halfL],
            [halfW - 0.6, 0, -halfL],
            [halfW, 0, -halfL + 0.6],
          ][i])
          for i in std.range(0, 7)
        ]),
        s.object('MoneySpawn', id='money', position=[0, 1.6, 0]),
        sound('SoundStart', 'CarStarting') + { id: 'soundStart' },
        sound('SoundDrive', 'CarDriving') + { id: 'soundDrive' },
        sound('SoundStop', 'CarStopping') + { id: 'soundStop' },
        sound('SoundWait', 'CarWaiting') + { id: 'soundWait' },
      ],
    },

  // The look of one car model in one colour; `trim` colours its bumpers.
  // `openWindow`, a window index, keeps that window's glass off the car's
  // right side, where the VIP car's own pane slides.
  model(name, kind, color, trim=p.palette.rim, dirt=false, openWindow=null)::
    local m = models[kind];
    local w = m.width;
    local front = m.profile[1][0];
    local rear = m.profile[0][0];
    local halfWheels = w / 2 - 0.06;
    s.object(name, children=[
      s.object('Body', id='body', components=[
        { type: 'Engine.MeshRenderer', fields: { materials: [{ '$asset': 'ToyLit' }] } },
        { type: 'Engine.ProceduralMesh', fields: {
          shape: 'Extrude',
          outline: m.profile,
          depth: w,
          bevel: 0.12,
          color: color,
          meshRotation: [0, -90, 0],
        } },
      ] + (if dirt then [
             { type: 'Engine.PaintableTexture', fields: { clearColor: dirtColor } },
           ] else []), children=[
        // The glass and the trim ride on the body, so that they lean and rock with it.
        s.object('Windows', children=[
                                      s.object('Side' + i, position=if i == openWindow then [-0.1, 0, 0] else null, components=[
                                        { type: 'Engine.MeshRenderer', fields: { materials: glassMaterial, castShadows: false } },
                                        { type: 'Engine.ProceduralMesh', fields: {
                                          shape: 'Extrude',
                                          outline: m.windows[i],
                                          depth: if i == openWindow then w - 0.18 else w + 0.02,
                                          bevel: 0.02,
                                          color: '#ffffff',
                                          meshRotation: [0, -90, 0],
                                        } },
                                      ])
                                      for i in std.range(0, std.length(m.windows) - 1)
                                    ] + [pane('Windscreen', m.windscreen[0], m.windscreen[1], w)]
                                    + (if m.rearScreen != null then [pane('RearScreen', m.rearScreen[0], m.rearScreen[1], w)] else [])),
        p.box('BumperFront', [w + 0.04, 0.2, 0.16], trim, position=[0, 0.4, front + 0.02], radius=0.07),
        p.box('BumperRear', [w + 0.04, 0.2, 0.16], trim, position=[0, 0.4, rear - 0.02], radius=0.07),
        p.box('HeadlightL',
              [0.3, 0.14, 0.06],
              p.palette.lampLight,
              position=[-w / 2 + 0.3, 0.62, front + 0.02],
              radius=0.04),
        p.box('HeadlightR',
              [0.3, 0.14, 0.06],
              p.palette.lampLight,
              position=[w / 2 - 0.3, 0.62, front + 0.02],
              radius=0.04),
        p.box('TaillightL',
              [0.28, 0.12, 0.06],
              '#e2453c',
              position=[-w / 2 + 0.28, 0.64, rear - 0.02],
              radius=0.04),
        p.box('TaillightR',
              [0.28, 0.12, 0.06],
              '#e2453c',
              position=[w / 2 - 0.28, 0.64, rear - 0.02],
              radius=0.04),
      ] + (if kind == 'Pickup' then [
             p.box('Bed', [w - 0.24, 0.04, 1.5], '#4a4f5c', position=[0, 0.96, -1.05], radius=0.02),
           ] else [])),
      // The wheels on the car's right are the tire service's (tire_inflating.libsonnet).
      wheel('WheelFL', -halfWheels, m.wheelbase[1]),
      wheel('WheelRL', -halfWheels, m.wheelbase[0]),
    ]),
}
