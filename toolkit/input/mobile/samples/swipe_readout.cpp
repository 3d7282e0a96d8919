/*
 * Drives the one-finger poll and writes its events to a label. Subscriptions last from OnEnabled
 * to OnDisabled, while Start copies the component's two limits into the state that every reader of
 * the poll shares. The handlers run inside the frame's first Tick, which may be the one in Update.
 */
#include "toolkit/input/mobile/samples/swipe_readout.h"

#include <cmath>

#include <fmt/format.h>

namespace BriskTools::MobileInputs::Examples {

void SwipeReadout::Describe(Engine::TypeBuilder<SwipeReadout>& type) {
    type.Name("BriskTools.MobileInputs.Examples.SwipeReadout").Base<Engine::Component>();
    type.Field("_label", &SwipeReadout::_label)
        .Field("_hint", &SwipeReadout::_hint)
        .Field("_swipeMinLength", &SwipeReadout::_swipeMinLength)
        .Field("_swipeMaxDuration", &SwipeReadout::_swipeMaxDuration);
}

void SwipeReadout::OnEnabled() {
    MobileInputs::State& s = MobileInputs::Get();
    s.onTap.Add(this, &SwipeReadout::OnTap);
    s.onSwipe.Add(this, &SwipeReadout::OnSwipe);
}

void SwipeReadout::OnDisabled() {
    MobileInputs::State& s = MobileInputs::Get();
    s.onTap.Remove(this, &SwipeReadout::OnTap);
    s.onSwipe.Remove(this, &SwipeReadout::OnSwipe);
}

void SwipeReadout::Start() {
    MobileInputs::State& s = MobileInputs::Get();
    s.swipeMinLength = _swipeMinLength;
    s.swipeMaxDuration = _swipeMaxDuration;
}

void SwipeReadout::Update() {
    MobileInputs::Tick();
    // Read after Tick, so the hint follows this frame's finger: it hides on the landing frame and
    // returns on the lift.
    if (Engine::SceneObject* hint = _hint.Get()) hint->SetActive(!MobileInputs::Get().hold);
}

void SwipeReadout::OnTap(Engine::Vector2) {
    ++taps;
    if (Engine::Text* label = _label.Get()) label->SetText(fmt::format("TAP {}", taps));
}

// The landing that opens a stroke raises onTap as well, so a swipe normally counts in both totals
// and its text replaces the TAP one.
void SwipeReadout::OnSwipe(const SwipeInfo& swipe) {
    ++swipes;
    if (Engine::Text* label = _label.Get())
        label->SetText(fmt::format("SWIPE {}  {} PX", TouchInput::DirectionName(swipe.direction),
                                   static_cast<int>(std::lrint(swipe.length))));
}

}  // namespace BriskTools::MobileInputs::Examples
