/*
 * Runs the hint button through two states, ready and resting. While ready, a repeating timer bumps
 * the button; a tap dims the icon, queues camera targets for the zones still to show and starts
 * the rest routine. That routine, or enabling the screen again, restores the icon, the timer and
 * the flag that lets taps through.
 */
#include "ui/screens/hints/next_step_menu.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/economy/ftue/ftue_manager.h"
#include "game/flow/camera/camera_flow_manager.h"
#include "services/ads/ads_controller.h"
#include "toolkit/core/extensions/color_x.h"
#include "toolkit/vibration/vibration_manager.h"

namespace Menus {

namespace {
void Haptic() {
    if (auto* haptics = BriskTools::VibrationManager::VibrationManager::Instance())
        haptics->Vibrate(Engine::HapticPattern::LightImpact);
}
}  // namespace

void NextStepMenu::Describe(Engine::TypeBuilder<NextStepMenu>& type) {
    type.Name("Menus.NextStepMenu").Base<MenuOf<NextStepMenu>>();
    type.Field("_animDuration", &NextStepMenu::_animDuration)
        .Field("_bumpCurve", &NextStepMenu::_bumpCurve)
        .Field("_clickCurve", &NextStepMenu::_clickCurve)
        .Field("_repeatRate", &NextStepMenu::_repeatRate)
        .Field("_button", &NextStepMenu::_button)
        .Field("_icon", &NextStepMenu::_icon);
    type.Method("BumpIcon", &NextStepMenu::BumpIcon).Method("OnClick", &NextStepMenu::OnClick);
}

Engine::Transform* NextStepMenu::ButtonTransform() const {
    Engine::Button* button = _button.Get();
    return button ? &button->GetTransform() : nullptr;
}

void NextStepMenu::SetIconAlpha(float alpha) {
    if (Engine::Image* icon = _icon.Get())
        icon->SetColor(BriskTools::Core::Extensions::ColorX::WithAlpha(icon->GetColor(), alpha));
}

// Cancels first so that two timers never run side by side. The first bump comes after 5 s, the
// next ones every _repeatRate seconds.
void NextStepMenu::StartBumps() {
    CancelInvoke("BumpIcon");
    InvokeRepeating("BumpIcon", kFirstBumpDelay, _repeatRate);
}

void NextStepMenu::OnEnabled() {
    MenuOf::OnEnabled();
    if (Engine::Transform* t = ButtonTransform()) {
        // A tween cut off by disabling could otherwise go on writing the scale after the reset.
        Engine::Tween::KillTweensOf(*t);
        t->SetLocalScale(Engine::Vector3(1));
    }
    SetIconAlpha(1);
    // Disabling stops the rest routine before it can set this flag, so it is set here.
    _canShowNextSteps = true;
    StartBumps();
    if (Engine::Button* button = _button.Get()) button->onClick.AddOnce(this, &NextStepMenu::OnClick);
}

void NextStepMenu::OnDisabled() {
    MenuOf::OnDisabled();
    CancelInvoke("BumpIcon");
    // Left running, the routine would start the bumps again on a disabled screen.
    StopRoutine(_waitForCamRoutine);
    if (Engine::Button* button = _button.Get()) button->onClick.Remove(this, &NextStepMenu::OnClick);
}

void NextStepMenu::BumpIcon() {
    if (Engine::Transform* t = ButtonTransform())
        Engine::Tween::Scale(*t, kBumpScale, _animDuration).SetEase(_bumpCurve);
}

void NextStepMenu::OnClick() {
    if (!_canShowNextSteps) return;
    SetIconAlpha(kRestAlpha);
    Haptic();
    // The rest starts with the tap, whether or not a zone is found below.
    _waitForCamRoutine = StartRoutine(WaitForCamToEnd());
    if (Engine::Transform* t = ButtonTransform()) {
        Engine::Tween::KillTweensOf(*t);
        t->SetLocalScale(Engine::Vector3(1));
        Engine::Tween::Scale(*t, kBumpScale, kClickDuration).SetEase(_clickCurve);
    }
    bool queued = false;
    Garage::AdsController* ads = Garage::AdsController::Existing();
    Garage::CameraFlowManager* cams = Garage::CameraFlowManager::Existing();
    if (ads && cams)
        for (const Engine::Ref<Garage::FTUEManager>& ref : ads->WorldFTUES()) {
            Garage::FTUEManager* flow = ref.Get();
            // The zones come from this call: nothing else in the class fills the list.
            if (!flow || !flow->HasStepsToShow(_zonesToShowList)) continue;
            for (const Engine::Ref<Engine::Transform>& zone : _zonesToShowList)
                if (Engine::Transform* z = zone.Get())
                    cams->AddTarget(z, kVisitDelayBeforeMove, kVisitDelayAfterArrival);
            queued = true;
        }
    // A second pulse tells the player that the camera has somewhere to go.
    if (queued) Haptic();
}

// Waits a fixed 10 s and does not ask the camera. With the first bump delay on top, the next bump
// comes about 15 s after the tap.
Engine::Routine NextStepMenu::WaitForCamToEnd() {
    _canShowNextSteps = false;
    CancelInvoke("BumpIcon");
    co_await Engine::Seconds(kRestDuration);
    SetIconAlpha(1);
    StartBumps();
    _canShowNextSteps = true;
}

}  // namespace Menus
