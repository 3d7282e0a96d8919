#pragma once
// Road: one spline that cars drive along, with an in-use flag and the mesh
// that shows it. Distances are in scene units from the road's start.
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/spline/spline.h"

namespace Garage {

class CarSplineController;

class Road final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Road>& type);

    Engine::Vector3 StartPosition() const;
    Engine::Vector3 EndPosition() const;
    Engine::Quaternion StartRotation() const { return GetOrientation(0); }
    /// By normalised parameter: 0 at the start, 1 at the end.
    Engine::Quaternion GetOrientation(float tf) const;
    float Length() const;
    /// By distance along the road.
    Engine::Vector3 GetPosition(float distance) const;
    Engine::Vector3 GetTangent(float distance) const;

    /// The drivers on this road, in the order they entered it.
    std::vector<Engine::Ref<CarSplineController>>& Cars() { return _cars; }

    bool IsActive = false;
    void SetActive(bool value) { SetActive(value, value); }
    void SetActive(bool value, bool visualValue);
    /// The visual's renderer alone, not its object.
    void SetActiveVisual(bool active);
    Engine::MeshRenderer* VisualRenderer();
    Engine::Spline* GetSpline() const { return _spline.Get(); }

private:
    Engine::Ref<Engine::Spline> _spline;
    Engine::Ref<Engine::SceneObject> _visual;
    Engine::Ref<Engine::MeshRenderer> _visualRenderer;
    std::vector<Engine::Ref<CarSplineController>> _cars;
};

}  // namespace Garage
