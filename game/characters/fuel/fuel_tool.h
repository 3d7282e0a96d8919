#pragma once
// FuelTool: the fuel gun in a character's hand. While the character fills a
// tank the gun tips into the filler neck and its pumping sound runs.
#include "engine/render/particles.h"
#include "engine/scene/transform.h"
#include "engine/scheduling/callback.h"
#include "engine/scheduling/routine.h"
#include "engine/tween/tween.h"
#include "game/flow/cars/car_data.h"
#include "toolkit/audio/audio_object.h"

namespace Garage::Tools {

class FuelTool final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FuelTool>& type);

    /// Shows or hides the gun; hiding silences it. Every gun looks the same in the hand.
    void SetActive(bool value, CarData::EFuelType gunType);
    /// The filling pose: the gun at that local rotation, its sound running.
    void Fill(Engine::Vector3 localEulerRotation);
    /// Marks the gun on or off and calls back after the display duration.
    Engine::Routine TurnAnimation(bool value, Engine::Callback<> callback);

    Engine::Transform* VisualTransform() const { return _gunVisual.Get(); }
    float FuelDisplayDuration() const { return _waterDisplayDuration; }
    bool IsTurningOn() const { return _isTurningOn; }

    // Settings.
    Engine::Ref<Engine::Transform> _gunVisual;
    Engine::Ref<Engine::ParticleSystem> _startFX;
    float _waterDisplayDuration = 1;  // s
    Engine::Ref<BriskTools::AudioManager::AudioObject> _audioObject;

protected:
    void OnCreated() override;

private:
    Engine::Tween _currentTweener;
    bool _isTurningOn = false;
};

}  // namespace Garage::Tools
