// The touch sample as shipped: a finger on the lower panel gets a card that
// reads over the interface, a second finger above it gets its own, each card
// counts the drag and goes when its finger lifts, and a tap flashes the ring.
#include <gtest/gtest.h>

#include "engine/camera/screen.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "toolkit/input/touch/samples/input_example.h"
#include "toolkit/toolkit_types.h"

namespace {

std::vector<std::string> Values(Engine::SceneObject* card) {
    std::vector<std::string> out;
    if (!card) return out;
    for (size_t i = 0; i < 4; ++i)
        out.push_back(card->GetTransform().GetChild(i)->GetObject().GetComponentInChildren<Engine::Text>()->GetText());
    return out;
}

}  // namespace

TEST(TouchInputSample, EachFingerGetsACardUntilItLiftsAndATapFlashes) {
    BriskTools::RegisterToolkitTypes();
    Engine::Runtime rt({.contentDir = GARAGE_CONTENT_DIR});
    Engine::Screen::SetSize(540, 960);
    auto boot = rt.Scenes().LoadBoot("TouchInputSample");
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) rt.Frame(1 / 60.0);
    };
    frames(3);
    ASSERT_TRUE(boot->done && !boot->failed);
    auto* sample = rt.Scenes().FindObjectOfType<BriskTools::TouchInput::InputExample>();
    ASSERT_NE(sample, nullptr);

    Engine::InputSystem& input = Engine::InputSystem::Get();
    input.PointerDown(0, {270, 200});  // on the lower panel
    input.PointerDown(1, {270, 700});  // over the empty view
    frames(1);
    EXPECT_EQ(Values(sample->PanelOf(0)), (std::vector<std::string>{"0", "True", "0.00", "0.00"}));
    EXPECT_EQ(Values(sample->PanelOf(1)), (std::vector<std::string>{"1", "False", "0.00", "0.00"}));
    Engine::Ref<Engine::SceneObject> first(sample->PanelOf(0));
    EXPECT_EQ(first->GetTransform().Parent()->GetObject().Name(), "Cards");
    for (int i = 1; i <= 3; ++i) {
        input.PointerMove(0, {270.0f + 40 * i, 200});
        frames(1);
    }
    EXPECT_EQ(Values(sample->PanelOf(0))[2], "120.00");
    frames(6);  // held too long for a tap
    EXPECT_EQ(Values(sample->PanelOf(0))[3], "0.15");
    input.PointerUp(0, {390, 200});
    frames(1);
    EXPECT_FALSE(first) << "the card goes with its finger";
    EXPECT_EQ(sample->GetTransform().ChildCount(), 1u) << "no flash for a long press";
    input.PointerUp(1, {270, 700});
    frames(1);
    EXPECT_EQ(sample->PanelOf(1), nullptr);
    input.PointerDown(0, {100, 700});
    frames(1);
    EXPECT_NE(sample->PanelOf(0), nullptr);
    input.PointerUp(0, {100, 700});
    frames(1);
    ASSERT_EQ(sample->GetTransform().ChildCount(), 2u) << "the ring template and the flash of the quick tap";
    EXPECT_EQ(sample->GetTransform().GetChild(1)->GetObject().Name(), "Flash(Clone)");
    frames(8);
    EXPECT_EQ(sample->GetTransform().ChildCount(), 1u) << "the flash is gone 0.1 s later";
}
