// The swipe hint sample as shipped: the hand runs while no finger is down,
// hides under a finger, and the label names the tap and then the swipe.
#include <gtest/gtest.h>

#include "engine/camera/screen.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "toolkit/input/mobile/infinity_swipe.h"
#include "toolkit/input/mobile/samples/swipe_readout.h"
#include "toolkit/toolkit_types.h"

TEST(SwipeHintSample, TheHandRunsUntilAFingerLandsAndTheLabelNamesTheSwipe) {
    // Registered before the scene loads, because scene files name their components by type.
    BriskTools::RegisterToolkitTypes();
    Engine::Runtime rt({.contentDir = GARAGE_CONTENT_DIR});
    Engine::Screen::SetSize(540, 960);
    auto boot = rt.Scenes().LoadBoot("SwipeHintSample");
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) rt.Frame(1 / 60.0);
    };
    // Loading is spread over frames, so the result is checked only after a few have run.
    frames(5);
    ASSERT_TRUE(boot->done && !boot->failed);
    auto* hint = rt.Scenes().FindObjectOfType<InfinitySwipe>();
    auto* readout = rt.Scenes().FindObjectOfType<BriskTools::MobileInputs::Examples::SwipeReadout>();
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(readout, nullptr);
    Engine::Transform* hand = hint->_fingerTransform.Get();
    ASSERT_NE(hand, nullptr);
    // A copy, since the hand's transform changes in the frames that follow.
    const Engine::Vector3 before = hand->LocalPosition();
    frames(10);
    EXPECT_NE(hand->LocalPosition(), before) << "the hand runs its figure-eight";

    Engine::InputSystem& input = Engine::InputSystem::Get();
    input.PointerDown(0, {100, 300});
    frames(2);
    EXPECT_FALSE(hint->GetObject().ActiveSelf()) << "hidden under a finger";
    // The label names the tap while the finger is still down, because the poll raises a tap on the
    // landing and not on the lift.
    EXPECT_EQ(readout->_label->GetText(), "TAP 1");
    // From x = 100 to 500 is the 400 pixels the label reports later. The finger is down for about
    // 0.12 s in all, well inside the second a swipe may last.
    input.PointerMove(0, {500, 300});
    frames(5);
    input.PointerUp(0, {500, 300});
    frames(2);
    EXPECT_TRUE(hint->GetObject().ActiveSelf());
    EXPECT_EQ(readout->_label->GetText(), "SWIPE RIGHT  400 PX");
}
