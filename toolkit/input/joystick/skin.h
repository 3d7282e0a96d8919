#pragma once
// Skin: what draws a virtual joystick. The stick finds its skin on its own
// object or below it when it is created, and calls it as it activates, is
// touched, updates, is released and deactivates.

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace BriskTools::VirtualJoysticks {

class VirtualJoystick;

class Skin : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Skin>& type);

    /// Keeps the stick, then OnInitialize.
    virtual void Initialize(VirtualJoystick& joystick);
    virtual void OnInitialize() = 0;
    virtual void OnActivate() = 0;
    virtual void OnDown() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnUp() = 0;
    virtual void OnDeactivate() = 0;
    /// The rectangle whose position is the stick's home.
    virtual Engine::RectTransform* InitialPosition() = 0;

    VirtualJoystick* GetJoystick() const { return virtualJoystick.Get(); }

protected:
    /// The base disc's and the knob's sizes in canvas units: the stick's
    /// diameter over the base's world scale, and the knob's share of it,
    /// each rounded half to even.
    struct Sizes {
        float base = 0, knob = 0;
    };
    Sizes SizesFor(const Engine::RectTransform* base, float stickFactorRadius) const;
    /// Default and Follow sticks show only while touched.
    bool ShowsOnlyWhileTouched() const;
    /// Replaces the running fade (killed, not completed) with one to alpha.
    static void Fade(Engine::Sequence& sequence, Engine::CanvasGroup* group, float alpha, float duration);
    static void SetAlpha(Engine::CanvasGroup* group, float alpha);
    static void SetSize(Engine::RectTransform* rect, float width, float height);

    Engine::Ref<VirtualJoystick> virtualJoystick;
};

}  // namespace BriskTools::VirtualJoysticks
