/*
 * Registers the shape names and then the component's five settings with the reflection system, so
 * data can set them under the strings given here, which need not match the C++ names.
 */
#include "game/characters/curves/gizmo.h"

#include "engine/reflection/type_builder.h"

namespace Curve {

void Gizmo::Describe(Engine::TypeBuilder<Gizmo>& type) {
    Engine::DescribeEnum<GizmoShape>(
        {{"None", GizmoShape::None}, {"Sphere", GizmoShape::Sphere}, {"Cube", GizmoShape::Cube}});
    type.Name("Curve.Gizmo").Base<Engine::Component>();
    type.Field("_gizmoShape", &Gizmo::_gizmoShape)
        .Field("_gizmoSize", &Gizmo::_gizmoSize)
        .Field("_gizmoRadius", &Gizmo::_gizmoRadius)
        .Field("_normalColor", &Gizmo::_normalColor)
        .Field("_selectionColor", &Gizmo::_selectionColor);
}

}  // namespace Curve
