#pragma once
// ButtonYesNoRewarded: a yes/no prompt around a rewarded button. Its "no"
// answer is invisible and dead when the prompt appears and fades in after a
// delay of real time, so that the player looks at the offer first. The
// three answers are bound in data, for example to a rewarded button's
// events, and each raises its own event.

#include "engine/canvas/canvas.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "engine/tween/tween.h"
#include "services/ads/rewarded_buttons/rewarded_button.h"

namespace BriskTools::PylonManager::Advertisements::RewardedButtons {

class ButtonYesNoRewarded final : public Engine::Component {
public:
    static constexpr float NoButtonFadeDuration = 0.25f;

    static void Describe(Engine::TypeBuilder<ButtonYesNoRewarded>& type);

    void OnClickNo() { OnNo.Invoke(); }
    void OnClickYesBeforeRewarded() { OnYesBeforeRewarded.Invoke(); }
    void OnClickYesAfterRewarded(bool value) { OnYesAfterRewarded.Invoke(value); }

    Engine::Ref<Engine::CanvasGroup> noButtonCanvasGroup;
    float noButtonDelay = 1;  // s of real time
    Engine::Event<> OnNo;
    Engine::Event<> OnYesBeforeRewarded;
    ClickAfterRewardedEvent OnYesAfterRewarded;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SetNoButtonUsable(bool value);

    Engine::TweenHandle _fade;
};

}  // namespace BriskTools::PylonManager::Advertisements::RewardedButtons
