/*
 * Shows, poses and sounds the gun for the state that carries it. SetActive switches the whole
 * object, and Fill, called repeatedly while pumping, keeps the pose and the sound going.
 * TurnAnimation stands apart from both: it keeps an on or off mark and times a callback.
 */
#include "game/characters/fuel/fuel_tool.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Garage::Tools {

void FuelTool::Describe(Engine::TypeBuilder<FuelTool>& type) {
    type.Name("Garage.Tools.FuelTool").Base<Engine::Component>();
    type.Field("_gunVisual", &FuelTool::_gunVisual)
        .Field("_startFX", &FuelTool::_startFX)
        .Field("_waterDisplayDuration", &FuelTool::_waterDisplayDuration)
        .Field("_audioObject", &FuelTool::_audioObject);
}

void FuelTool::OnCreated() {
    _isTurningOn = false;
    if (_startFX) _startFX->GetObject().SetActive(false);
}

void FuelTool::SetActive(bool value, CarData::EFuelType) {
    auto* audio = _audioObject.Get();
    if (!value && audio && audio->IsPlaying()) audio->Stop();
    GetObject().SetActive(value);
}

void FuelTool::Fill(Engine::Vector3 localEulerRotation) {
    if (Engine::Transform* gun = _gunVisual.Get()) gun->SetLocalEulerAngles(localEulerRotation);
    // A gun linked before it has shown in the hand starts its sound once it shows.
    if (!GetObject().ActiveInHierarchy()) return;
    // Fill runs on every linked update, so a sound already playing is left alone rather than
    // started again.
    if (auto* audio = _audioObject.Get(); audio && !audio->IsPlaying()) audio->Play();
}

Engine::Routine FuelTool::TurnAnimation(bool value, Engine::Callback<> callback) {
    // The mark changes at once, while the callback follows 1 s later by default, for turning off
    // as well as on.
    _isTurningOn = value;
    if (_currentTweener.IsActive()) _currentTweener.Kill(false);
    co_await Engine::Seconds(_waterDisplayDuration);
    callback.Invoke();
}

}  // namespace Garage::Tools
