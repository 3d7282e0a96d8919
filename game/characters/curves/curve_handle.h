#pragma once
// CurveHandle: a handle of a curve point, placed as a scene object under the
// point. The two handles of an Auto point mirror each other through it:
// moving one puts its partner on the far side at the same distance.

#include <cstdint>

#include "engine/core/ref.h"
#include "game/characters/curves/gizmo.h"

namespace Curve {

class CurvePoint;
class SimpleCurve;

class CurveHandle : public Gizmo {
public:
    static void Describe(Engine::TypeBuilder<CurveHandle>& type);

    /// Finds the simple curve above, the owning point (the parent's) and,
    /// from it, the partner.
    virtual void Init();
    /// Links both ways.
    void LinkTo(CurveHandle* other);
    void Unlink();
    void SetPoint(CurvePoint* p) { _point = Engine::Ref<CurvePoint>(p); }
    CurvePoint* GetPoint() const { return _point.Get(); }
    CurveHandle* Link() const { return _link.Get(); }
    SimpleCurve* GetCurve() const;
    /// Puts the partner where this handle is, reflected through the point,
    /// and redraws the simple curve above.
    void SetLinkPosition();

protected:
    void OnCreated() override { Init(); }
    void Update() override;

    Engine::Ref<SimpleCurve> _curve;  // redrawn when this handle mirrors its partner
    Engine::Ref<CurveHandle> _link;
    Engine::Ref<CurvePoint> _point;

private:
    /// Stands for the transform's changed flag: the pose last looked at.
    uint64_t _seenPose = 0;
};

}  // namespace Curve
