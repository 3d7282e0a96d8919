/*
 * Drives a tire's look from flat to full through two values that move together, the transform's
 * scale and a blend shape weight. Init sets the resting state, Active offers the tire,
 * UpdateVisual applies each pump and Unactive leaves it full. One tween handle is shared by these
 * steps and is killed before the scale is set, so that an old bounce can't overwrite the new size.
 */
#include "game/flow/cars/wheel.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Garage {

namespace {
// Gives null when the mesh has fewer than two ancestors; such a look is then neither hidden nor
// shown.
Engine::SceneObject* Holder(Engine::MeshRenderer& mesh) {
    Engine::Transform* parent = mesh.GetTransform().Parent();
    Engine::Transform* grandparent = parent ? parent->Parent() : nullptr;
    return grandparent ? &grandparent->GetObject() : nullptr;
}
}  // namespace

void Wheel::Describe(Engine::TypeBuilder<Wheel>& type) {
    type.Name("Garage.Wheel").Base<Engine::Component>();
    type.Field("_skinMeshes", &Wheel::_skinMeshes)
        .Field("_shiningFX", &Wheel::_shiningFX)
        .Field("_deflatingFX", &Wheel::_deflatingFX)
        .Field("_shape", &Wheel::_shape)
        .Field("_trigger", &Wheel::_trigger)
        .Field("_tweenBumpSpeed", &Wheel::_tweenBumpSpeed)
        .Field("_tireBumpScale", &Wheel::_tireBumpScale)
        .Field("_tireMinSize", &Wheel::_tireMinSize);
}

void Wheel::UpdateCurrentVisual() {
    // All holders are hidden before one is shown, so a holder shared by two looks still ends up
    // visible.
    for (auto& mesh : _skinMeshes)
        if (Engine::SceneObject* holder = mesh ? Holder(*mesh) : nullptr) holder->SetActive(false);
    // An index out of range, such as 3 with three looks, leaves them all hidden.
    if (_currentVisualIndex < 0 || _currentVisualIndex >= static_cast<int>(_skinMeshes.size())) return;
    if (Engine::MeshRenderer* mesh = _skinMeshes[static_cast<size_t>(_currentVisualIndex)].Get())
        if (Engine::SceneObject* holder = Holder(*mesh)) holder->SetActive(true);
}

void Wheel::SetCurrentVisualIndex(int value) {
    _currentVisualIndex = value;
    UpdateCurrentVisual();
}

// Sets every look, not just the visible one, so changing the look later keeps the same flatness.
void Wheel::SetWeight(float weight) {
    for (auto& mesh : _skinMeshes)
        if (mesh) mesh->SetBlendShapeWeight(0, weight);
}

void Wheel::SetShown(bool value) {
    if (TriggerEvent* trigger = _trigger.Get()) trigger->GetObject().SetActive(value);
    if (Engine::Shape* shape = _shape.Get()) shape->GetObject().SetActive(value);
}

void Wheel::Init(bool isInflated, int visualIndex) {
    SetCurrentVisualIndex(visualIndex);
    _tween.Kill();
    SetWeight(isInflated ? 0 : kFlatWeight);
    // A flat tire starts at _tireMinSize on all axes, the same size UpdateVisual gives for a ratio
    // of 0.
    GetTransform().SetLocalScale(Engine::Vector3(isInflated ? 1 : _tireMinSize));
    SetShown(false);
}

void Wheel::Active() {
    SetShown(true);
    if (Engine::ParticleSystem* fx = _shiningFX.Get()) fx->Play();
    if (Engine::ParticleSystem* fx = _deflatingFX.Get()) fx->Play();
}

void Wheel::Unactive() {
    if (Engine::ParticleSystem* fx = _shiningFX.Get()) fx->Stop();
    if (Engine::ParticleSystem* fx = _deflatingFX.Get()) fx->Stop();
    SetShown(false);
    SetWeight(0);
    _tween.Kill();
    GetTransform().SetLocalScale(Engine::Vector3(1));
}

void Wheel::StopShiningFX() {
    if (Engine::ParticleSystem* fx = _shiningFX.Get()) fx->Stop();
}

void Wheel::UpdateVisual(float ratio) {
    _tween.Kill();
    // At the default minimum of 0.75, a ratio of 0.5 gives a scale of 0.875 and a blend weight of
    // 50. The scale is set before the tween starts, because the bounce returns to the size it
    // started from.
    GetTransform().SetLocalScale(Engine::Vector3(Engine::Maths::Lerp(_tireMinSize, 1.0f, ratio)));
    // Out to the bump and back: the tire settles on its new size.
    _tween = Engine::Tween::Scale(GetTransform(), _tireBumpScale, _tweenBumpSpeed)
                 .SetLoops(2, Engine::LoopType::Yoyo)
                 .SetEase(Engine::Ease::InOutSine);
    SetWeight(Engine::Maths::Lerp(kFlatWeight, 0.0f, ratio));
}

}  // namespace Garage
