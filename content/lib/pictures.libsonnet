// The pictures on skin and world cards, filmed by the build from the models
// themselves: each is a small scene of what the card sells, made by the
// same functions as the worlds, under a fixed camera and sun on a
// see-through ground, so the card's own tile shows round it. A world's
// file in content/pictures/ is `pictures.world(...)`: an object of scenes
// named after their pictures, each baked to pictures/Name.png and the
// sprite NameIcon.
local ch = import 'characters.libsonnet';
local l = import 'lanes.libsonnet';
local s = import 'scene.libsonnet';

local deg = 3.14159265 / 180;

// What draws, as a set: everything else (logic, colliders, sounds,
// canvases) is left out, so a picture scene wakes nothing of the game.
local drawn = { 'Engine.MeshRenderer': true, 'Engine.ProceduralMesh': true };

{
  // The size of every picture, in pixels. Cards show them at 130 to 184,
  // so they are filmed larger and filter down.
  size:: 256,

  // `o` and its children with only the components whose types are in the
  // set `keep`, without the children that `drop(child)` names, and shown
  // where `show(child)` says so. Ids stay: nothing left refers to them.
  visual(o, drop=function(child) false, show=function(child) false, keep=drawn)::
    o {
      components: [c for c in super.components if std.objectHas(keep, c.type)],
      children: [$.visual(k, drop, show, keep) for k in super.children if !drop(k)],
      [if show(o) then 'active']: true,
    },

  // A camera `distance` from `target`, looking at it from `yaw` degrees
  // (0 looks toward +Z) and `pitch` degrees down, clearing to see-through
  // unless `clear` says otherwise ('Skybox' for the sky).
  camera(target, yaw, pitch, distance, fov, clear='SolidColor')::
    local forward = [std.sin(yaw * deg) * std.cos(pitch * deg), -std.sin(pitch * deg), std.cos(yaw * deg) * std.cos(pitch * deg)];
    s.object('PictureCamera', position=[target[i] - forward[i] * distance for i in [0, 1, 2]], components=[
      { type: 'Engine.Camera', fields: {
        fieldOfView: fov,
        clearMode: clear,
        backgroundColor: [0, 0, 0, 0],
        nearClip: distance / 4,
        farClip: distance * 3,
      } },
    ]) + { rotation: { euler: [pitch, yaw, 0] } },

  // The one sun of every picture: high, from the camera's left, so that
  // shadows fall away from it and fronts stay lit.
  sun:: s.object('Sun', components=[
    { type: 'Engine.Light', fields: { color: '#fff4e0', intensity: 0.9, shadowStrength: 0.45 } },
  ]) + { rotation: { euler: [55, 150, 0] } },

  // A picture scene: `subject` under the camera and the sun.
  picture(subject, camera):: s.scene([camera, $.sun, subject]),

  // A lane look, seen from the near side and the entry, as the player first
  // meets it: its floor, both walls, the exit door and its props.
  lanePicture(look)::
    $.picture($.visual(l.skinLook(look)), $.camera([-0.3, 1.2, 0.3], 212, 42, 23, 30)),

  // A worker look: the whole figure, turned a little toward the light.
  workerPicture(look)::
    $.picture($.visual(ch.figure(look)), $.camera([0, 1.05, 0], 200, 10, 6.6, 22)),

  // A view of a whole world for its card: its scene `world` as it is once
  // every lane is open, under its own sun and its light `look` (a render
  // settings asset), framed by `camera`, with the sky behind. Guides,
  // unlock zones, station teasers and the bonus studio are left out.
  worldPicture(world, look, camera)::
    local hidden = { UnlockZones: true, Teaser: true, BonusStudio: true };
    local drop(o) = std.objectHas(hidden, o.name) || std.endsWith(o.name, 'StationZone')
                    || std.endsWith(o.name, 'Guide') || std.endsWith(o.name, 'GuideArrow')
                    || std.endsWith(o.name, 'GuideLine');
    s.scene([
      camera,
      s.object('Light', components=[
        { type: 'BriskTools.RenderSettings.RenderSetting', fields: { applyAtStart: true, renderSettingsData: { '$asset': look } } },
      ]),
    ] + [
      $.visual(o, drop, function(k) k.name == 'DefaultSkin', drawn { 'Engine.Light': true })
      for o in world.objects
      if !drop(o)
    ]),

  // A lane look's picture name: Name + Lane + Main/Top/Bottom (Deluxe for
  // the look that all lanes share) + level + A/B.
  laneName(world, key, level, v)::
    if v == 2 then world + 'LaneDeluxe' + level
    else world + 'Lane' + { top: 'Top', main: 'Main', bottom: 'Bottom' }[key] + level + ['A', 'B'][v],

  // The `icons` argument of skinsByLevel for a world whose pictures are
  // made by `lanes` below.
  laneIcons(world):: function(key, level, v) $.laneName(world, key, level, v) + 'Icon',

  // The pictures of every lane look on sale in a world: `skins` is its
  // palette (as lanes.meadowSkins), `levels` the revenue levels on sale.
  // The deluxe look is the same on every lane, so it has one picture a level.
  lanes(world, skins, levels=3):: {
    [$.laneName(world, key, level, v) + '.json']: $.lanePicture(l.skinLookAt(key, skins, level, v))
    for key in ['top', 'main', 'bottom']
    for level in std.range(1, levels)
    for v in [0, 1]
  } + {
    [$.laneName(world, 'main', level, 2) + '.json']: $.lanePicture(l.skinLookAt('main', skins, level, 2))
    for level in std.range(1, levels)
  },

  // A worker look's picture name, by level (2 to 4) and look.
  workerName(set, level, v):: set + 'Worker' + level + ['A', 'B', 'Deluxe'][v],

  // The `overview` argument of workerSkins for looks pictured by `workers`.
  workerIcons(set):: function(level, v) if level < 2 then null else $.workerName(set, level, v) + 'Icon',

  // The pictures of a set of worker looks (as characters.meadowWorkerLooks()).
  workers(set, looks):: {
    [$.workerName(set, i + 2, v) + '.json']: $.workerPicture(looks.levels[i][v])
    for i in std.range(0, std.length(looks.levels) - 1)
    for v in [0, 1, 2]
  },
}
