// A service's sample scene: one lane of it at work on a lawn, the road in
// from +X, the road out toward -X, the worker's seat beside the lane, the
// player, touch input with a stick, and a car loop that brings the cars one
// after another. Each service's sample gives only what is its own: the
// station, its lane's benches and look, where the camera stands, the seat,
// the cast, the cars and the verges.
local j = import 'joystick.libsonnet';
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';
local t = import 'toolkit_sample.libsonnet';
local w = import 'world.libsonnet';
local c = p.palette;
local ref(id) = { '$ref': id };

local size = 40;

{
  // The car loop: cars of `template` come to the zone 'Start' one after
  // another, each taking the next of `requests` (asset names) in turn, and
  // drive through `station` to the zone 'End', where they are taken away.
  carLoop(template, requests, station):: {
    type: 'Garage.Samples.ServiceSample',
    fields: {
      _carTemplate: { '$template': template },
      _requests: [{ '$asset': r } for r in requests],
      _zones: [ref('Start'), ref(station), ref('End')],
    },
  },

  // The station and its lane:
  // - station: { name, type, title, fields (beyond the lane and zones),
  //   children (after the lane) }; `name` is the station's object, id and zone.
  // - lane: { id, color, name, benches, children, volume (the box the lane's
  //   trigger covers; null keeps the lane's own) }.
  // camera: { position, pitch }; yard: the ground's paved patch; seat:
  // { name, id, position, prop } the worker idles on; cast: the worker, the
  // player and whatever else walks or guides; cars: { template, requests }
  // taken in turn; scenery: the station's props and the verges.
  scene(station, lane, camera, yard, seat, cast, cars, scenery)::
    local laneObject = w.lane(lane.id,
                              station.name,
                              0,
                              0,
                              [[10, 0], [w.laneLength / 2, 0]],
                              [[-w.laneLength / 2, 0], [-12, 0]],
                              w.look(lane.color),
                              lane.name,
                              type='Garage.MainLane',
                              extra={
                                _characterToolBenches: [ref(b) for b in lane.benches],
                                _displayTrafficLight: false,
                              },
                              children=lane.children);
    local volume = std.get(lane, 'volume', null);
    s.scene([
      t.input(),
      s.object('Vault', components=[
        { type: 'BriskTools.Vault.Vault', fields: { items: [{ '$asset': 'Money' }], formats: ['', 'K', 'M', 'B'] } },
      ]),
      s.object('Camera', position=camera.position, components=[
        { type: 'Engine.Camera', fields: { fieldOfView: 50, clearMode: 'Skybox', farClip: 200 } },
      ]) + { rotation: { euler: [camera.pitch, 180, 0] } },
      s.object('Sun', components=[
        { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 1.1, shadowStrength: 0.55 } },
      ]) + { rotation: { euler: [50, 150, 0] } },
      s.object('Ground', components=[
        { type: 'Engine.BoxCollider', fields: { size: [size, 1, size], center: [0, -0.5, 0] } },
        { type: 'Engine.NavMeshSource', fields: { center: [0, -0.5, 0], size: [size, 1, size], walkable: true } },
        { type: 'Engine.NavMeshSurface', fields: { buildOnStart: true } },
      ], children=[
        p.box('Grass', [200, 0.2, 200], c.grass, position=[0, -0.1, 0], radius=0, castShadows=false),
        yard,
      ]),

      w.road('StartRoad', [[30, 0], [10, 0]]),
      w.zone('Start', 'StartRoad', next=station.name),
      s.object(station.name, id=station.name, components=[
        { type: station.type, fields: {
          _lanes: [ref(lane.id)],
          _previousCarZone: ref('Start'),
          _nextCarZone: ref('End'),
          _isUnlocked: true,
          StationName: station.title,
          CarExitDelay: 1,
        } + std.get(station, 'fields', {}) },
      ], children=[
        if volume == null then laneObject else laneObject {
          components: [
            if comp.type == 'Engine.BoxCollider' then comp { fields+: volume } else comp
            for comp in super.components
          ],
        },
      ] + std.get(station, 'children', [])),
      w.road('EndRoad', [[-12, 0], [-40, 0]]),
      w.zone('End', 'EndRoad', previous=station.name),

      s.object(seat.name, id=seat.id, position=seat.position, children=[
        p.mesh('Mat', 'Cylinder', { radius: 0.55, height: 0.03, segments: 20, color: c.roof }, [0, 0.03, 0], castShadows=false),
        seat.prop,
      ]),
    ] + cast + [
      s.object('Sample', components=[$.carLoop(cars.template, cars.requests, station.name)]),
      s.object('UI', components=[
        { type: 'Engine.Canvas', fields: { renderMode: 'ScreenSpaceOverlay' } },
        {
          type: 'Engine.CanvasScaler',
          fields: { uiScaleMode: 'ScaleWithScreenSize', referenceResolution: [1080, 1920], matchWidthOrHeight: 0.5 },
        },
      ], children=[j.default(id='joystick')]),
    ] + scenery),
}
