#pragma once
// ElasticVisual: draws the elastic on the same object along a spline whose
// first point stays on the elastic's start, whose last stays on its end,
// and which gains a point at each bend and loses its last one as the bend
// comes off. Bends made or dropped while the spline's object is inactive
// are not drawn.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/spline/spline.h"
#include "game/characters/tools/ropes/elastic.h"

class ElasticVisual final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ElasticVisual>& type);

    /// The spline's first point on the elastic's start and its last on its end.
    void RefreshStartEnd();
    /// The elastic's end onto the end target.
    void UpdateEnd();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void FixedUpdate() override;
    void OnBendAdded(const Elastic::TanglePoint& bend);
    void OnBendRemoved(const Elastic::TanglePoint& bend);
    bool Drawing() const;

    Engine::Ref<Engine::Spline> spline;
    Engine::Ref<Engine::Transform> endTarget;  // optional: where the end is kept
    Engine::Ref<Elastic> elastic;
};
