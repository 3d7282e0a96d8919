#pragma once
// SwipeReadout: a sample of the one-finger poll. It advances the poll once a
// frame, writes the last swipe (or tap) in a label, and hides the swipe
// hint while a finger is down.

#include <string>

#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "toolkit/input/mobile/mobile_inputs.h"

namespace BriskTools::MobileInputs::Examples {

class SwipeReadout final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SwipeReadout>& type);

    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::SceneObject> _hint;
    /// The poll's own settings, applied when the readout starts.
    float _swipeMinLength = 300;  // pixels
    float _swipeMaxDuration = 1;  // seconds

    int Swipes() const { return swipes; }
    int Taps() const { return taps; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override;
    void Update() override;

private:
    void OnTap(Engine::Vector2 position);
    void OnSwipe(const SwipeInfo& swipe);
    int swipes = 0, taps = 0;
};

}  // namespace BriskTools::MobileInputs::Examples
