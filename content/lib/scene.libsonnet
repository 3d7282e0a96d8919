// Building blocks shared by every scene.
{
  // A scene object. Fields left out keep the engine's defaults.
  object(name, components=[], children=[], position=null, id=null, active=true):: {
    name: name,
    [if id != null then 'id']: id,
    [if !active then 'active']: false,
    [if position != null then 'position']: position,
    components: components,
    children: children,
  },
  scene(objects):: { objects: objects },
}
