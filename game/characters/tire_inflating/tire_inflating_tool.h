#pragma once
// TireInflatingTool: the pump a character works. The carried pump (under
// the hand target) shows while walking; the deployed pump stands on the
// ground by the wheel, and its handle strokes down and back up once a pump.
#include "engine/render/particles.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "toolkit/audio/audio_object.h"

namespace Garage::Tools {

class TireInflatingTool final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TireInflatingTool>& type);

    static constexpr float kStrokeDuration = 0.1f;  // s, half a stroke

    /// True shows the deployed pump and hides the carried one; false the other way.
    void SetActive(bool value);
    /// One stroke: the handle pushed down from its raised height and back up.
    void OnPump();
    Engine::Transform* VisualTransform() const { return _handTarget.Get(); }

    // Settings.
    Engine::Ref<Engine::Transform> _handTarget;
    Engine::Ref<Engine::Transform> _topPart;
    float _topPartMaxPosition = 1.2f;  // the handle's raised local height
    // What each stroke answers with: a hiss of air and a puff at the valve.
    Engine::Ref<BriskTools::AudioManager::AudioObject> _audioObject;
    Engine::Ref<Engine::ParticleSystem> _pumpFX;

protected:
    void OnCreated() override;

private:
    float _initialYTopPart = 0;
    bool _initialRead = false;
    Engine::Tween _tween;
};

}  // namespace Garage::Tools
