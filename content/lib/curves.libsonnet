// Curve points and the curve components drawn through them.
local s = import 'scene.libsonnet';
local ref(id) = { '$ref': id };

{
  // A curve point at `position`, with a handle at each offset of `handles`
  // (the first is its handle A, the second its handle B, named id + 'A' and
  // id + 'B'). An Auto point keeps its two handles mirrored through it.
  point(name, id, position, handles=[], type='Auto', dot=null)::
    local names = ['A', 'B'];
    s.object(name, id=id, position=position, components=[
      { type: 'Curve.CurvePoint', fields: { Point: type } },
    ], children=[
      s.object('Handle' + names[i], id=id + names[i], position=handles[i], components=[{ type: 'Curve.CurveHandle' }])
      for i in std.range(0, std.length(handles) - 1)
    ] + (if dot != null then [$.dot('Dot', dot)] else [])),

  // A small disc that marks a point.
  dot(name, color, radius=0.12)::
    s.object(name, position=[0, 0, -0.01], components=[
      { type: 'Engine.Disc', fields: { radius: radius, color: color, segments: 24 } },
    ]),

  // A closed, filled shape through the points (ids in order; the first and
  // last are its start and end points).
  polygon(name, id, position, points, pointIds, color, smoothness=1)::
    s.object(name, id=id, position=position, components=[
      { type: 'Engine.Polygon', fields: { color: color } },
      {
        type: 'Curve.PolygonCurve',
        fields: {
          _smoothness: smoothness,
          _startPoint: ref(pointIds[0]),
          _endPoint: ref(pointIds[std.length(pointIds) - 1]),
          _curvePoints: [ref(p) for p in pointIds],
        },
      },
    ], children=points),

  // One segment drawn by a line renderer in its object's space, from the
  // object of id `start` to that of id `end`, through the handles given.
  simpleCurve(name,
              id,
              position,
              start,
              end,
              handleA=null,
              handleB=null,
              children=[],
              width=0.16,
              colors=['#ffffff', '#ffffff'])::
    s.object(name, id=id, position=position, components=[
      {
        type: 'Engine.LineRenderer',
        fields: {
          useWorldSpace: false,
          startWidth: width,
          endWidth: width,
          startColor: colors[0],
          endColor: colors[1],
        },
      },
      {
        type: 'Curve.SimpleCurve',
        fields: {
          _start: ref(start),
          _end: ref(end),
          [if handleA != null then '_handleA']: ref(handleA),
          [if handleB != null then '_handleB']: ref(handleB),
        },
      },
    ], children=children),
}
