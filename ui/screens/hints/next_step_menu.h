#pragma once
// NextStepMenu: the hint button of a world. From world level 10 on it bumps
// every so often; a tap sends the camera along the unlock zones that the
// world's first-time flows still wait for, one after the other, and then the
// button rests for 10 s (dimmed, no bumps, taps ignored). Enabling the
// screen always brings it back ready, also in the middle of a rest.
#include <vector>

#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/scheduling/routine.h"
#include "engine/tween/animation_curve.h"
#include "ui/framework/menu.h"

namespace Menus {

class NextStepMenu final : public BriskTools::Menus::MenuOf<NextStepMenu> {
public:
    static constexpr float kRestDuration = 10;      // s of game time after a tap
    static constexpr float kFirstBumpDelay = 5;     // s from enabling to the first bump
    static constexpr float kBumpScale = 1.15f;      // of the button, at the top of a bump
    static constexpr float kClickDuration = 0.25f;  // s of the tap feedback
    static constexpr float kRestAlpha = 0.5f;       // of the icon while resting
    static constexpr float kVisitDelayBeforeMove = 0.15f;
    static constexpr float kVisitDelayAfterArrival = 1.25f;

    static void Describe(Engine::TypeBuilder<NextStepMenu>& type);

    void BumpIcon();
    void OnClick();
    /// Taps are accepted: not resting.
    bool CanShowNextSteps() const { return _canShowNextSteps; }

    float _animDuration = 0.4f;
    Engine::AnimationCurve _bumpCurve;
    Engine::AnimationCurve _clickCurve;
    float _repeatRate = 30;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _icon;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Engine::Routine WaitForCamToEnd();
    void StartBumps();
    void SetIconAlpha(float alpha);
    Engine::Transform* ButtonTransform() const;

    Engine::RoutineHandle _waitForCamRoutine;
    std::vector<Engine::Ref<Engine::Transform>> _zonesToShowList;
    bool _canShowNextSteps = true;
};

}  // namespace Menus
