#pragma once
// WaterJetTool: the water gun a character holds, its aim point and the
// stream drawn from the gun to it. The washing zones turn the stream on when
// the aim point reaches foam; it grows over the display duration and shrinks
// back the same way. A request made while the stream is still growing or
// shrinking is dropped (its callback still runs). Hiding the gun puts the
// stream out at once, so no half-drawn stream outlives it.
#include "engine/render/particles.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/callback.h"
#include "engine/scheduling/routine.h"
#include "engine/tween/tween.h"
#include "game/characters/curves/polyline_curve.h"
#include "toolkit/audio/audio_object.h"

namespace Garage::Tools {

class WaterJetTool final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WaterJetTool>& type);

    static constexpr float kEndSplashFrom = 0.85f;  // drawn fraction from which the splash shows

    /// Turns the stream on or off; nothing while the tool is hidden.
    void TurnOn(bool value, Engine::Callback<> callback);
    /// Shows or hides the gun; hiding also puts the stream out.
    void SetActive(bool value);
    Engine::Vector3 Target() const;
    void SetGunSightPosition(const Engine::Vector3& position);
    Engine::Transform* VisualTransform() const { return _gunVisual.Get(); }
    float WaterDisplayDuration() const { return _waterDisplayDuration; }
    bool IsTurningOn() const { return _isTurningOn; }
    bool IsChanging() const { return _currentTweener.IsActive(); }
    float DrawAmount() const;

    // Settings.
    Engine::Ref<Engine::SceneObject> _gun;
    Engine::Ref<Engine::Transform> _gunVisual;
    Engine::Ref<Engine::Transform> _gunFollow;
    Engine::Ref<Engine::ParticleSystem> _startFX;
    Engine::Ref<Engine::ParticleSystem> _endFX;
    Engine::Ref<Engine::SceneObject> _gunSight;
    Engine::Ref<Curve::PolylineCurve> _curve;
    float _waterDisplayDuration = 1;  // s
    Engine::Ease _waterDisplayEaseStart = Engine::Ease::InSine;
    Engine::Ease _waterDisplayEaseEnd = Engine::Ease::OutSine;
    Engine::Ref<BriskTools::AudioManager::AudioObject> _audioObject;

protected:
    void OnCreated() override;
    void Update() override;

private:
    Engine::Routine TurnRoutine(bool value, Engine::Callback<> callback);
    void DrawStream(float amount);
    void PutOut();

    Engine::Tween _currentTweener;
    bool _isTurningOn = false;
};

}  // namespace Garage::Tools
