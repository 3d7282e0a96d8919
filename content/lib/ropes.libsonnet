// Hoses and the round obstacles they wrap round. A hose is a rope whose
// points are made by the rope itself on a spline, drawn as a tube along it.
local p = import 'props.libsonnet';
local s = import 'scene.libsonnet';

{
  colors:: {
    hose: '#f08a2c',
    hoseEnd: '#3d4455',
    tire: '#2b2d33',
    tireBand: '#f2c14e',
  },

  // A hose from the object of id `start` to the object of id `target`.
  // The rope rests on the floor at its tube's cross-section scale plus 0.2,
  // so the scale stays small and the tube's own radius gives the girth:
  // `thickness` (above 0.2) is both the tube's radius and its height above
  // the floor.
  hose(name,
       start,
       target,
       points=16,
       length=10,
       thickness=0.22,
       color=$.colors.hose,
       id=null,
       tension=1.5,
       gravity=0.1)::
    local scale = std.max(thickness - 0.2, 0.01);
    local hoseId = if id != null then id else name;
    assert points >= 8 : 'a hose needs eight points or more';
    s.object(name, id=hoseId, components=[
      { type: 'Engine.Spline' },
      {
        type: 'Engine.SplineTube',
        fields: {
          materials: [{ '$asset': 'ToyLit' }],
          spline: { '$ref': hoseId },
          radius: thickness / scale,
          scale: [scale, scale],
          sides: 12,
          color: color,
        },
      },
      {
        type: 'Rope',
        fields: {
          start: { '$ref': start },
          target: { '$ref': target },
          spline: { '$ref': hoseId },
          mesh: { '$ref': hoseId },
          segmentCount: points,
          maxLenght: length,
          tensionParameter: tension,
          gravityFactor: gravity,
        },
      },
    ]),

  // A stack of tyres the hose is pushed round; the hose keeps `radius`
  // (a unit at least) from its centre, a little outside the tyres.
  tireStack(name, position, layers=2, radius=1)::
    local tire = radius * 0.5;
    s.object(name, position=position, components=[
      { type: 'RopeCircleCollider', fields: { _radius: radius } },
    ], children=[
      p.mesh('Tire' + i,
             'Torus',
             { radius: tire, tubeRadius: 0.24, segments: 24, color: $.colors.tire },
             [0, 0.24 + i * 0.46, 0])
      for i in std.range(0, layers - 1)
    ] + [
      p.cylinder('Band', tire, 0.08, $.colors.tireBand, position=[0, layers * 0.46 - 0.05, 0], segments=24),
    ]),
}
