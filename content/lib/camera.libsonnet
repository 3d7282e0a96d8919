// Camera rigs: the real camera on an object named "CameraManager", with the
// brain that follows the live virtual camera, the manager that switches
// between managed ones, and the ears that placed sounds are heard by.
local s = import 'scene.libsonnet';

{
  // The real camera. It never looks straight down; the brain places it.
  manager(defaultTransition, fieldOfView=50, farClip=200, id='cameraManager')::
    s.object('CameraManager', id=id, components=[
      { type: 'Engine.Camera', fields: { fieldOfView: fieldOfView, clearMode: 'Skybox', farClip: farClip } },
      { type: 'Engine.CameraBrain' },
      { type: 'Engine.AudioListener' },
      {
        type: 'BriskTools.CameraManager.CameraManager',
        fields: { defaultTransition: { '$asset': defaultTransition } },
      },
    ]) + { tag: 'MainCamera' },

  // A managed virtual camera at a position, aimed at the object of id
  // lookAt, with its own transition when one is named. With follow it
  // trails that object at offset, closing the gap over damping seconds.
  managed(name,
          position,
          lookAt,
          fieldOfView=50,
          transition=null,
          current=false,
          stay=false,
          id=null,
          follow=null,
          offset=[0, 9, -11],
          damping=0.35)::
    s.object(name, position=position, id=id, components=[
      {
        type: 'Engine.VirtualCamera',
        fields: { lookAt: { '$ref': lookAt }, lens: { fieldOfView: fieldOfView, farClip: 200 } } + (
          if follow == null then {}
          else { follow: { '$ref': follow }, followOffset: offset, followDamping: damping }
        ),
      },
      {
        type: 'BriskTools.CameraManager.ManagedVirtualCamera',
        fields: {
          [if transition != null then 'defaultTransition']: { '$asset': transition },
          [if current then 'setCurrentAtAwake']: true,
          [if stay then 'stayActivate']: true,
        },
      },
    ]),

  // An empty point for cameras to aim at.
  focus(id, position):: s.object('Focus' + id, id=id, position=position),

  // A transition asset: a duration and a blend style, or a curve.
  transition(duration, style='EaseInOut', curve=null)::
    { type: 'BriskTools.CameraManager.Transition', fields: {
      duration: duration,
      style: if curve != null then 'Custom' else style,
      [if curve != null then 'curve']: curve,
    } },

  // A shake asset; a duration of null loops.
  shake(move, rotate, speed, duration=null, smooth='EaseOut', noise='Perlin')::
    { type: 'BriskTools.CameraManager.Shake', fields: {
      smooth: smooth,
      noise: noise,
      moveExtent: move,
      rotateExtent: rotate,
      speed: speed,
      loop: duration == null,
      [if duration != null then 'duration']: duration,
    } },

  // A smooth curve through [time, value] points, flat at its ends.
  curve(points)::
    local n = std.length(points);
    local slope(i) =
      if i == 0 || i == n - 1 then 0
      else (points[i + 1][1] - points[i - 1][1]) / (points[i + 1][0] - points[i - 1][0]);
    { keys: [
      { time: points[i][0], value: points[i][1], inTangent: slope(i), outTangent: slope(i) }
      for i in std.range(0, n - 1)
    ] },

  // A camera for visits: hidden at priority 0 under a rig of its own,
  // which the visit moves onto its target; the camera keeps `offset` from
  // the rig and looks at it.
  visit(name, offset=[0, 16, 14], fieldOfView=50)::
    s.object(name + 'Rig', id=name + 'Rig', children=[
      s.object(name, id=name, position=offset, active=false, components=[
        {
          type: 'Engine.VirtualCamera',
          fields: { priority: 0, lookAt: { '$ref': name + 'Rig' }, lens: { fieldOfView: fieldOfView, farClip: 200 } },
        },
      ]),
    ]),

  // The close view of a skin screen: hidden until the screen opens, then
  // above every managed camera (those live at priority 1). Without lookAt
  // or follow, the zone that shows it aims it.
  skinView(name, position=[0, 0, 0], lookAt=null, follow=null, offset=[0, 3.5, 5], fieldOfView=46, priority=10)::
    s.object(name, id=name, position=position, active=false, components=[
      {
        type: 'Engine.VirtualCamera',
        fields: { priority: priority, followOffset: offset, lens: { fieldOfView: fieldOfView, farClip: 200 } } + (
          if lookAt == null then {} else { lookAt: { '$ref': lookAt } }
        ) + (if follow == null then {} else { follow: { '$ref': follow } }),
      },
    ]),

  // The close view of a worker skin screen, which the hiring zone has follow
  // the worker and look at his CamTarget, low by his feet: far and high
  // enough that the whole of him, cap to shoes, shows above the screen's
  // panel along the bottom, and near enough to stay in front of the lane's
  // near pennants, which would otherwise hang across his cap.
  workerView(name):: $.skinView(name, offset=[0, 3.2, 5.2], fieldOfView=44),

  // The world's camera visits over the cameras `cams` (names given to
  // visit), freezing the player of id `player` while one runs.
  flow(cams, player='player')::
    s.object('CameraFlow', components=[
      { type: 'Garage.CameraFlowManager', fields: {
        _cams: [{ '$ref': c } for c in cams],
        _player: { '$ref': player },
      } },
    ]),
}
