#pragma once
// Ready-made rewarded buttons, wired in data: a click plays a rewarded video
// through the ad manager and the result goes out as a bindable event.
//
// RewardedButton follows the ad manager's availability poll (every few
// seconds) with two looks that each kind gives itself. A click raises
// OnClickBeforeRewarded; when a video is ready it plays, and its result
// comes back once through OnClickAfterRewarded.
//
// RewardedButtonSwitchSprite swaps its picture with the availability, is
// clickable only while a video is ready, may spin in steps while none is,
// and may run a progress ring that empties over a few seconds.

#include <string>

#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "engine/tween/tween.h"

namespace BriskTools::PylonManager::Advertisements::RewardedButtons {

/// A rewarded video's result: true when the reward was earned.
class ClickAfterRewardedEvent final : public Engine::Event<bool> {};

class RewardedButton : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RewardedButton>& type);

    /// Bound to the button's click in data.
    virtual void OnClick();
    /// Each runs the matching look, to try it without ads.
    void DebugOnRewardedVideoAvailable() { OnRewardedVideoAvailable(); }
    void DebugOnRewardedVideoNotAvailable() { OnRewardedVideoNotAvailable(); }

    /// A video asked for by a click has not answered yet.
    bool Waiting() const { return _waiting; }

    std::string rewardedPlacement = "Undefined";
    Engine::Event<> OnClickBeforeRewarded;
    ClickAfterRewardedEvent OnClickAfterRewarded;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void OnRewardedVideoAvailable() = 0;
    virtual void OnRewardedVideoNotAvailable() = 0;

private:
    void OnRewarded(bool result);

    bool _waiting = false;
};

class RewardedButtonSwitchSprite final : public RewardedButton {
public:
    enum class RotationDirections : int32_t { Right = 0, Left = 1 };

    static void Describe(Engine::TypeBuilder<RewardedButtonSwitchSprite>& type);

    /// Shows the ring, full, and empties it linearly over duration seconds.
    void StartProgression(float duration);
    void ShowProgression();

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Sprite> spriteVideoAvailable, spriteVideoNotAvailable;
    bool rotateVideoNotAvailable = false;
    float rotateSpeed = 1;   // s a turn
    int32_t rotateStep = 8;  // positions a turn
    RotationDirections rotationDirection = RotationDirections::Right;
    Engine::Ref<Engine::Image> imageProgression;  // may be empty
    bool autoProgression = false;
    float autoProgressionDuration = 3;  // s
    bool showProgression = false;

    Engine::TweenHandle rotateTweener, progressionTween;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnRewardedVideoAvailable() override;
    void OnRewardedVideoNotAvailable() override;

private:
    void OnSpin(float degrees);
    void OnProgression(float fill);
    void ShowRing(bool value);
};

}  // namespace BriskTools::PylonManager::Advertisements::RewardedButtons

namespace Engine {
template <>
struct Codec<BriskTools::PylonManager::Advertisements::RewardedButtons::ClickAfterRewardedEvent> : Codec<Event<bool>> {
};
}  // namespace Engine
