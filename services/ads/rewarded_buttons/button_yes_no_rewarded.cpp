/*
 * Holds back the "no" choice each time the prompt is enabled: its canvas group starts invisible
 * and unusable, then fades in after a delay. Without a canvas group the prompt works with no such
 * delay.
 */
#include "services/ads/rewarded_buttons/button_yes_no_rewarded.h"

#include "engine/reflection/type_builder.h"

namespace BriskTools::PylonManager::Advertisements::RewardedButtons {

void ButtonYesNoRewarded::Describe(Engine::TypeBuilder<ButtonYesNoRewarded>& type) {
    type.Name("BriskTools.PylonManager.Advertisements.RewardedButtons.ButtonYesNoRewarded").Base<Engine::Component>();
    type.Field("noButtonCanvasGroup", &ButtonYesNoRewarded::noButtonCanvasGroup)
        .Field("noButtonDelay", &ButtonYesNoRewarded::noButtonDelay)
        .Field("OnNo", &ButtonYesNoRewarded::OnNo)
        .Field("OnYesBeforeRewarded", &ButtonYesNoRewarded::OnYesBeforeRewarded)
        .Field("OnYesAfterRewarded", &ButtonYesNoRewarded::OnYesAfterRewarded);
    type.Method("OnClickNo", &ButtonYesNoRewarded::OnClickNo)
        .Method("OnClickYesBeforeRewarded", &ButtonYesNoRewarded::OnClickYesBeforeRewarded)
        .Method("OnClickYesAfterRewarded", &ButtonYesNoRewarded::OnClickYesAfterRewarded);
}

void ButtonYesNoRewarded::SetNoButtonUsable(bool value) {
    if (Engine::CanvasGroup* group = noButtonCanvasGroup.Get()) {
        group->SetInteractable(value);
        group->SetBlocksRaycasts(value);
    }
}

void ButtonYesNoRewarded::OnEnabled() {
    Engine::CanvasGroup* group = noButtonCanvasGroup.Get();
    if (!group) return;
    // A fade left from before would drive the same alpha and could make the button usable ahead of
    // the new delay.
    _fade.Kill();
    group->SetAlpha(0);
    SetNoButtonUsable(false);
    // Unscaled time lets the delay and fade run even while game time is stopped. The start
    // callback comes once the delay is over, so "no" takes clicks as soon as it begins to appear,
    // not when the fade ends.
    _fade = Engine::Tween::To(group, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, 1.0f,
                              NoButtonFadeDuration)
                .SetDelay(noButtonDelay)
                .SetUnscaled()
                .OnStart(this, [this] { SetNoButtonUsable(true); });
}

void ButtonYesNoRewarded::OnDisabled() {
    // Shown again, the prompt starts over; an old fade must not free "no" early.
    _fade.Kill();
}

}  // namespace BriskTools::PylonManager::Advertisements::RewardedButtons
