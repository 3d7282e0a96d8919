#pragma once
// Stretchy: a knob that stays on the base and stretches toward the finger,
// longer the further it is pushed.

#include "toolkit/input/joystick/skin.h"

namespace BriskTools::VirtualJoysticks::Skins {

class Stretchy final : public Skin {
public:
    static void Describe(Engine::TypeBuilder<Stretchy>& type);

    void OnInitialize() override;
    void OnActivate() override;
    void OnDown() override;
    void OnUpdate() override;
    void OnUp() override;
    void OnDeactivate() override;
    Engine::RectTransform* InitialPosition() override { return rootRectTransfrom.Get(); }

private:
    float stickFactorRadius = 0.5f;  // knob size over the stick's diameter, 0..1
    Engine::Ref<Engine::CanvasGroup> mainCanvasGroup;
    Engine::Ref<Engine::RectTransform> rootRectTransfrom;
    Engine::Ref<Engine::RectTransform> centerRectTransfrom;
    Engine::Ref<Engine::RectTransform> stickRectTransfrom;
    float displayAnimationDuration = 0.1f;
    float scaleFactor = 1;  // the knob's stretch at full push, over its rest length
    Engine::Sequence displaySequence;
};

}  // namespace BriskTools::VirtualJoysticks::Skins
