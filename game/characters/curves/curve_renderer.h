#pragma once
// CurveRenderer: simple curves chained into one longer curve, a part at a
// time. Each new part starts at the last part's end, which becomes a joint
// point whose two handles mirror each other; a destroyed part is dropped
// and the part after it joined to the one before.

#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/characters/curves/curve_point.h"
#include "game/characters/curves/simple_curve.h"

namespace Curve {

class CurveRenderer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CurveRenderer>& type);

    static constexpr const char* NEW_CURVE_NAME = "Curve Part ({0})";
    static constexpr const char* NEW_POINT_NAME = "Point ({0})";
    static constexpr const char* NEW_HANDLEA_NAME = "HandleA ({0})";
    static constexpr const char* END_NAME = "End";

    /// A copy of the part template after the last part; none without a template or a part to follow.
    SimpleCurve* AddCurve();
    /// Joins the part at index to the end of the one before it.
    void ReconnectCurve(int index);
    /// Drops destroyed parts and joins their neighbours; whether one was dropped.
    bool CheckDestroyedParts();
    /// Redraws every part when one moved or was dropped.
    void Refresh();

    const std::vector<Engine::Ref<SimpleCurve>>& Parts() const { return _simpleCurves; }

private:
    void OnCreated() override;
    void Update() override { Refresh(); }

    CurvePointType _defaultPointType = CurvePointType::Auto;
    Engine::Ref<Engine::SceneObject> _simpleCurveTemplate;
    Engine::Ref<SimpleCurve> _rootCurve;
    Engine::Ref<Engine::SceneObject> _handleTemplate;
    std::vector<Engine::Ref<SimpleCurve>> _simpleCurves;
    std::map<int, Engine::Ref<Engine::SceneObject>> _movedHandles;  // part index: its handle A, under the joint
};

}  // namespace Curve
