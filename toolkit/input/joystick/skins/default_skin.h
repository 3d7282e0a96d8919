#pragma once
// Default: a base disc with a knob that follows the finger. Its limit type
// sizes the base so that the knob stops with its centre on the rim (Center),
// outside it (EdgeOut) or inside it (EdgeIn).

#include "toolkit/input/joystick/skin.h"

namespace BriskTools::VirtualJoysticks::Skins {

class Default final : public Skin {
public:
    enum class LimitTypes { Center = 0, EdgeOut = 1, EdgeIn = 2 };

    static void Describe(Engine::TypeBuilder<Default>& type);

    void SetLimitType(LimitTypes type) { limitType = type; }
    LimitTypes LimitType() const { return limitType; }

    void OnInitialize() override;
    void OnActivate() override;
    void OnDown() override;
    void OnUpdate() override;
    void OnUp() override;
    void OnDeactivate() override;
    Engine::RectTransform* InitialPosition() override { return rootRectTransfrom.Get(); }

private:
    float stickFactorRadius = 0.5f;  // knob size over base size, 0..1
    Engine::Ref<Engine::CanvasGroup> mainCanvasGroup;
    Engine::Ref<Engine::RectTransform> rootRectTransfrom;    // home
    Engine::Ref<Engine::RectTransform> centerRectTransfrom;  // base
    Engine::Ref<Engine::RectTransform> stickRectTransfrom;   // knob
    LimitTypes limitType = LimitTypes::Center;
    float displayAnimationDuration = 0.1f;  // seconds
    Engine::Sequence displaySequence;
};

}  // namespace BriskTools::VirtualJoysticks::Skins
