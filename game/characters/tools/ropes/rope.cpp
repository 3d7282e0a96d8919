/*
 * Registers the hose's fields and derives its thickness and coil height from the tube mesh, for
 * the simulation in BaseRope to use.
 */
#include "game/characters/tools/ropes/rope.h"

#include "engine/reflection/type_builder.h"

namespace {
// Added to the tube's cross-section scale to give the rope's thickness.
constexpr float kThicknessMargin = 0.2f;
// The coil's height when there is no tube to measure.
constexpr float kCoilHeightWithoutTube = 2;
}  // namespace

// The shared members are protected in BaseRope, so their pointers have to be named through Rope to
// be accessible here.
void Rope::Describe(Engine::TypeBuilder<Rope>& type) {
    type.Name("Rope").Base<BaseRope>();
    type.Field("target", &Rope::target)
        .Field("start", &Rope::start)
        .Field("spline", &Rope::spline)
        .Field("mesh", &Rope::mesh)
        .Field("tensionParameter", &Rope::tensionParameter)
        .Field("maxLenght", &Rope::maxLenght)
        .Field("segmentCount", &Rope::segmentCount)
        .Field("gravityFactor", &Rope::gravityFactor)
        .Field("wrapOnStart", &Rope::wrapOnStart)
        .Field("wrapTurnCount", &Rope::wrapTurnCount)
        .Field("OnReachMaxlenght", &Rope::OnReachMaxlenght)
        .Field("OnExitMaxlenght", &Rope::OnExitMaxlenght);
    type.Method("UpdateDisplay", &Rope::UpdateDisplay).Method("Wrap", &Rope::Wrap);
}

float Rope::Thickness() const {
    return (mesh ? mesh->Scale().x : 0.0f) + kThicknessMargin;
}

void Rope::SetThickness(float value) {
    if (mesh) mesh->SetScale({value, mesh->Scale().y});
}

// One thickness of rise per turn: a tube scale of 0.3 gives a thickness of 0.5, so three turns
// rise 1.5.
float Rope::CoilHeight() const {
    return mesh ? Thickness() * static_cast<float>(wrapTurnCount) : kCoilHeightWithoutTube;
}
