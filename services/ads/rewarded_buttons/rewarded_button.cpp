/*
 * Turns a click into one run of a rewarded video: the click event goes out, the ad manager is
 * asked for a video, and its answer returns to the base class, which raises the result event.
 * While enabled, the base class also passes the manager's availability events to two virtual
 * methods, which RewardedButtonSwitchSprite overrides to change its picture, its button and its
 * spin. The progress ring runs apart from this, on a tween of its own. The derived enable and
 * disable methods call the base ones first, as the subscriptions live there.
 */
#include "services/ads/rewarded_buttons/rewarded_button.h"

#include <cmath>

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "services/ads/advertisement.h"

namespace BriskTools::PylonManager::Advertisements::RewardedButtons {

void RewardedButton::Describe(Engine::TypeBuilder<RewardedButton>& type) {
    type.Name("BriskTools.PylonManager.Advertisements.RewardedButtons.RewardedButton").Base<Engine::Component>();
    type.Field("rewardedPlacement", &RewardedButton::rewardedPlacement)
        .Field("OnClickBeforeRewarded", &RewardedButton::OnClickBeforeRewarded)
        .Field("OnClickAfterRewarded", &RewardedButton::OnClickAfterRewarded);
    type.Method("OnClick", &RewardedButton::OnClick)
        .Method("DebugOnRewardedVideoAvailable", &RewardedButton::DebugOnRewardedVideoAvailable)
        .Method("DebugOnRewardedVideoNotAvailable", &RewardedButton::DebugOnRewardedVideoNotAvailable);
}

// The look is set at once from the present state, so the button need not wait for the next event
// to look right. With no manager it takes the no-video look and subscribes to nothing.
void RewardedButton::OnEnabled() {
    Advertisement* ads = Advertisement::Instance();
    if (ads && ads->IsRewardedVideoAvailable())
        OnRewardedVideoAvailable();
    else
        OnRewardedVideoNotAvailable();
    if (!ads) return;
    ads->ProposeRewardedVideo(rewardedPlacement);
    ads->OnRewardedVideoAvailable.Add(this, &RewardedButton::OnRewardedVideoAvailable);
    ads->OnRewardedVideoNotAvailable.Add(this, &RewardedButton::OnRewardedVideoNotAvailable);
}

void RewardedButton::OnDisabled() {
    // Existing: a teardown must not make an ad manager.
    if (Advertisement* ads = Advertisement::Existing()) {
        ads->OnRewardedVideoAvailable.Remove(this, &RewardedButton::OnRewardedVideoAvailable);
        ads->OnRewardedVideoNotAvailable.Remove(this, &RewardedButton::OnRewardedVideoNotAvailable);
    }
}

void RewardedButton::OnClick() {
    // A second click while the video plays would ask for a second one, and
    // the result would be reported twice.
    if (_waiting) return;
    // The click is announced before availability is checked, so listeners hear it even when no
    // video can play. The manager is looked up after the event, so the check sees what a listener
    // may have changed.
    OnClickBeforeRewarded.Invoke();
    Advertisement* ads = Advertisement::Existing();
    if (!ads || !ads->IsRewardedVideoAvailable()) return;
    // Set before the call: if the answer came back inside ShowRewardedVideo, setting it afterwards
    // would leave the button waiting and deaf to later clicks.
    _waiting = true;
    ads->ShowRewardedVideo(rewardedPlacement, Engine::Callback<bool>(this, &RewardedButton::OnRewarded));
}

void RewardedButton::OnRewarded(bool result) {
    // Cleared before the event goes out, so that a listener may call OnClick again for another
    // video.
    _waiting = false;
    OnClickAfterRewarded.Invoke(result);
}

// ---- RewardedButtonSwitchSprite -----------------------------------------------------

void RewardedButtonSwitchSprite::Describe(Engine::TypeBuilder<RewardedButtonSwitchSprite>& type) {
    Engine::DescribeEnum<RotationDirections>(
        {{"Right", RotationDirections::Right}, {"Left", RotationDirections::Left}});
    type.Name("BriskTools.PylonManager.Advertisements.RewardedButtons.RewardedButtonSwitchSprite")
        .Base<RewardedButton>();
    type.Field("button", &RewardedButtonSwitchSprite::button)
        .Field("image", &RewardedButtonSwitchSprite::image)
        .Field("spriteVideoAvailable", &RewardedButtonSwitchSprite::spriteVideoAvailable)
        .Field("spriteVideoNotAvailable", &RewardedButtonSwitchSprite::spriteVideoNotAvailable)
        .Field("rotateVideoNotAvailable", &RewardedButtonSwitchSprite::rotateVideoNotAvailable)
        .Field("rotateSpeed", &RewardedButtonSwitchSprite::rotateSpeed)
        .Field("rotateStep", &RewardedButtonSwitchSprite::rotateStep)
        .Field("rotationDirection", &RewardedButtonSwitchSprite::rotationDirection)
        .Field("imageProgression", &RewardedButtonSwitchSprite::imageProgression)
        .Field("autoProgression", &RewardedButtonSwitchSprite::autoProgression)
        .Field("autoProgressionDuration", &RewardedButtonSwitchSprite::autoProgressionDuration)
        .Field("showProgression", &RewardedButtonSwitchSprite::showProgression);
    type.Method("StartProgression", &RewardedButtonSwitchSprite::StartProgression)
        .Method("ShowProgression", &RewardedButtonSwitchSprite::ShowProgression);
}

void RewardedButtonSwitchSprite::ShowRing(bool value) {
    if (Engine::Image* ring = imageProgression.Get()) ring->GetObject().SetActive(value);
}

void RewardedButtonSwitchSprite::OnEnabled() {
    RewardedButton::OnEnabled();
    // OnDisabled clears showProgression, so without autoProgression a ring that was showing stays
    // hidden after the next enable, until ShowProgression or StartProgression is called.
    ShowRing(showProgression);
    if (autoProgression) StartProgression(autoProgressionDuration);
}

void RewardedButtonSwitchSprite::OnDisabled() {
    RewardedButton::OnDisabled();
    showProgression = false;
    progressionTween.Kill();
}

void RewardedButtonSwitchSprite::ShowProgression() {
    showProgression = true;
    ShowRing(true);
}

void RewardedButtonSwitchSprite::StartProgression(float duration) {
    ShowProgression();
    // An earlier run is stopped first, or two tweens would both write the fill. With a duration of
    // 3 s the fill is about 0.67 after 1 s; at the end the ring stays active with a fill of 0.
    progressionTween.Kill();
    if (Engine::Image* ring = imageProgression.Get()) ring->SetFillAmount(1);
    progressionTween = Engine::Tween::Value(this, 1.0f, 0.0f, duration, &RewardedButtonSwitchSprite::OnProgression)
                           .SetEase(Engine::Ease::Linear);
}

void RewardedButtonSwitchSprite::OnProgression(float fill) {
    if (Engine::Image* ring = imageProgression.Get()) ring->SetFillAmount(fill);
}

void RewardedButtonSwitchSprite::OnRewardedVideoAvailable() {
    if (Engine::Image* picture = image.Get()) {
        picture->SetSprite(spriteVideoAvailable.Get());
        // Undoes whatever angle the spin had reached, so the available picture stands upright.
        picture->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    if (Engine::Button* b = button.Get()) b->SetInteractable(true);
    rotateTweener.Kill();
    rotateTweener = {};
}

void RewardedButtonSwitchSprite::OnRewardedVideoNotAvailable() {
    if (Engine::Image* picture = image.Get()) picture->SetSprite(spriteVideoNotAvailable.Get());
    if (Engine::Button* b = button.Get()) b->SetInteractable(false);
    // Each poll that still finds no video raises this again: one spin is enough.
    if (!rotateVideoNotAvailable || rotateTweener.IsActive()) return;
    // The end value is one whole turn, so each loop goes on from the angle at which the last one
    // ended, without a jump.
    const float turn = rotationDirection == RotationDirections::Left ? -360.0f : 360.0f;
    rotateTweener = Engine::Tween::Value(this, 0.0f, turn, rotateSpeed, &RewardedButtonSwitchSprite::OnSpin)
                        .SetEase(Engine::Ease::Linear)
                        .SetLoops(-1, Engine::LoopType::Incremental);
}

// Rounds the smooth angle down to a multiple of the step. With rotateStep 8 a step is 45 degrees:
// 100 gives 90, and -100 on a left spin gives -135, as floor goes away from zero there. A
// rotateStep of 0 or less leaves the picture still and keeps the division from meeting a zero.
void RewardedButtonSwitchSprite::OnSpin(float degrees) {
    Engine::Image* picture = image.Get();
    if (!picture || rotateStep <= 0) return;
    const float step = 360.0f / static_cast<float>(rotateStep);
    picture->GetTransform().SetLocalEulerAngles({0, 0, step * std::floor(degrees / step)});
}

}  // namespace BriskTools::PylonManager::Advertisements::RewardedButtons
