#pragma once
// BaseTouchInput: a component that hears the run's touch manager while it
// is enabled: down, held, up, tap and swipe.

#include "engine/scene/component.h"
#include "toolkit/input/touch/touch_manager.h"

namespace BriskTools::TouchInput {

class BaseTouchInput : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BaseTouchInput>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void OnDown(const FingerTouch& finger) = 0;
    virtual void OnHeld(const FingerTouch& finger) = 0;
    virtual void OnUp(const FingerTouch& finger) = 0;
    virtual void OnTap(const FingerTouch& finger) = 0;
    virtual void OnSwipe(const SwipeInfo& swipe) = 0;
};

}  // namespace BriskTools::TouchInput
