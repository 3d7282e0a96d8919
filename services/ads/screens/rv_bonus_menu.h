#pragma once
// RVBonusMenu: the offer of a rewarded bonus: title, duration, an optional
// icon, a tint that pulses round the offer's colour, and a rewarded-video
// button. Callers set the placement, colour, title and timer, listen to
// RewardedVideoSuccessEvent, then show it with a hide callback. It has no
// close control of its own: a button bound to Hide() closes it.

#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "engine/render/texture.h"
#include "engine/scheduling/event.h"
#include "engine/tween/tween.h"
#include "ui/framework/menu.h"
#include "ui/screens/utils/rewarded_video_button.h"

namespace Menus {

class RVBonusMenu final : public BriskTools::Menus::MenuOf<RVBonusMenu> {
public:
    static void Describe(Engine::TypeBuilder<RVBonusMenu>& type);

    /// The placement under which the offer's button plays its video.
    void SetPlacementName(std::string value);
    /// Tints the layers and pulses the tint round color until the hide ends.
    void SetColor(const Engine::Color& color);
    void SetTitle(const std::string& value);
    /// "N SEC" up to a minute, "N MIN" above; 0 or less (-1) hides the duration.
    void SetTimer(float seconds);
    static std::string TimerText(float seconds);
    void DisplayIcon(Engine::Sprite* sprite);
    void UpdateColor(const Engine::Color& color);
    const Engine::Color& CurrentColor() const { return _currentColor; }
    bool IsPulsing() const { return _tween.IsActive(); }

    /// The offer's video was watched to the end: the reward is earned.
    Engine::Event<RVBonusMenu&> RewardedVideoSuccessEvent;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnHideEnd() override;

private:
    void OnPulse(float x);
    void OnRvSuccess() { RewardedVideoSuccessEvent.Invoke(*this); }

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _timer;
    Engine::Ref<Engine::Image> _icon;
    std::vector<Engine::Ref<Engine::Image>> _backgrounds;  // three layers
    std::vector<Engine::Ref<Engine::Image>> _effects;      // two layers
    Engine::Ref<Engine::Image> _rvButtonBkg;
    Engine::Ref<BriskTools::Menus::Utils::RewardedVideoButton> _rewardedVideoButton;
    float _colorAnimRangeValue = 0.1f;  // pulse amplitude on each channel
    Engine::Color _baseColor{1, 1, 1, 1}, _currentColor{1, 1, 1, 1};
    Engine::TweenHandle _tween;  // the pulse
};

}  // namespace Menus
