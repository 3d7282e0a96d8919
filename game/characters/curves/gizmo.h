#pragma once
// Gizmo: how a curve point or handle shows itself to a designer. A build
// without an editor draws nothing; the settings stay in the data.

#include "engine/maths/maths.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"

namespace Curve {

enum class GizmoShape { None = 0, Sphere = 1, Cube = 2 };

class Gizmo : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Gizmo>& type);

protected:
    GizmoShape _gizmoShape = GizmoShape::None;
    Engine::Vector3 _gizmoSize{1, 1, 1};
    float _gizmoRadius = 1;
    Engine::Color _normalColor = Engine::Color::White();
    Engine::Color _selectionColor{0, 1, 0, 1};
};

}  // namespace Curve
