/*
 * Swaps the carried pump for the deployed one and back, and plays the handle's stroke with its
 * sound and puff. Strokes return to the rest height read once from the scene, so both public calls
 * make sure it has been read before they do anything else.
 */
#include "game/characters/tire_inflating/tire_inflating_tool.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Garage::Tools {

void TireInflatingTool::Describe(Engine::TypeBuilder<TireInflatingTool>& type) {
    type.Name("Garage.Tools.TireInflatingTool").Base<Engine::Component>();
    type.Field("_handTarget", &TireInflatingTool::_handTarget)
        .Field("_topPart", &TireInflatingTool::_topPart)
        .Field("_topPartMaxPosition", &TireInflatingTool::_topPartMaxPosition)
        .Field("_audioObject", &TireInflatingTool::_audioObject)
        .Field("_pumpFX", &TireInflatingTool::_pumpFX);
}

void TireInflatingTool::OnCreated() {
    // Runs from several callers, whichever comes first; a second reading could catch the handle in
    // mid-stroke and take that height for the rest height.
    if (_initialRead) return;
    if (Engine::Transform* top = _topPart.Get()) _initialYTopPart = top->LocalPosition().y;
    _initialRead = true;
}

void TireInflatingTool::SetActive(bool value) {
    OnCreated();  // the handle's rest height, before a stroke can move it
    GetObject().SetActive(value);
    if (Engine::Transform* hand = _handTarget.Get()) hand->GetObject().SetActive(!value);
}

void TireInflatingTool::OnPump() {
    OnCreated();
    Engine::Transform* top = _topPart.Get();
    if (!top) return;
    // A stroke still running is cut off, so quick pumps never leave two tweens pulling at the
    // handle.
    _tween.Kill();
    top->SetLocalPosition({0, _topPartMaxPosition, 0});
    // Down to the rest height and back up: each stroke leaves the handle raised.
    _tween = Engine::Tween::LocalMoveY(*top, _initialYTopPart, kStrokeDuration).SetLoops(2, Engine::LoopType::Yoyo);
    if (auto* audio = _audioObject.Get()) audio->Play();
    if (Engine::ParticleSystem* fx = _pumpFX.Get()) fx->Play();
}

}  // namespace Garage::Tools
