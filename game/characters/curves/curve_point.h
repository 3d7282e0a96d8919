#pragma once
// CurvePoint: a point of a curve chain, itself a handle object, whose
// handles are its child objects. An Auto point keeps its second handle
// mirrored through it; an edge (an end of a chain) has fewer than two.

#include <vector>

#include "game/characters/curves/curve_handle.h"

namespace Curve {

enum class CurvePointType { Free = 0, Auto = 1 };

class CurvePoint final : public CurveHandle {
public:
    static void Describe(Engine::TypeBuilder<CurvePoint>& type);

    /// Collects the handles from the children (AutoInit), or links or
    /// unlinks the two it has by the point's type.
    void Init() override;
    /// Collects the handles again, without linking, as an edge or not.
    void SetEdge() { Recollect(true); }
    void SetNotEdge() { Recollect(false); }
    bool HasSingleHandle() const { return HandleA && !HandleB; }
    /// Copies handle A as a mirrored handle B.
    void DuplicateHandle();
    /// The first handle that is not h.
    CurveHandle* GetLink(const CurveHandle* h) const;
    const std::vector<Engine::Ref<CurveHandle>>& Handles() const { return _curveHandles; }

    CurvePointType Point = CurvePointType::Auto;
    bool IsEdge = true;
    bool AutoInit = true;
    Engine::Ref<CurveHandle> HandleA;
    Engine::Ref<CurveHandle> HandleB;

private:
    void ChildHandles(std::vector<CurveHandle*>& out) const;
    void Add(CurveHandle* h);
    void Recollect(bool edge);

    std::vector<Engine::Ref<CurveHandle>> _curveHandles;  // a set: each handle once
};

}  // namespace Curve
