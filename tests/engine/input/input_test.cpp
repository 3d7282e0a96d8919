// Touches from raw pointer events, and the UI hearing them in the same frame.
#include <gtest/gtest.h>

#include "engine/camera/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

using namespace Engine;

// Touch ids follow the order of pressing, not the raw pointer numbers: pointer 7 goes down first
// and gets id 0, pointer 3 gets id 1.
TEST(Input, IdsAreTheLowestFreeAndAQuickClickEndsInTheNextFrame) {
    Runtime rt({});
    InputSystem& input = InputSystem::Get();
    input.PointerDown(7, {10, 10});
    input.PointerDown(3, {20, 20});
    rt.Frame(0.02);
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.Touches()[0].fingerId, 0);
    EXPECT_EQ(input.Touches()[1].fingerId, 1);

    input.PointerUp(7, {12, 10});
    input.PointerDown(9, {30, 30});  // id 0 is still held until its end is seen
    // Pointer 9 goes down and up between two frames. The next frame reports just its beginning and
    // the end waits one frame more, so code that polls once a frame can't miss the click.
    input.PointerUp(9, {30, 30});
    rt.Frame(0.02);
    EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Stationary);
    EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Began) << "began and ended come in separate frames";

    // The end of id 0 was seen in the last frame, so pointer 4 gets 0, while id 2 still has its
    // end to report.
    input.PointerDown(4, {1, 1});
    rt.Frame(0.02);
    EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Began) << "the freed id is taken again";
    rt.Frame(0.02);
    EXPECT_EQ(input.FindTouch(2), nullptr);
}

TEST(Input, AClickThroughTheInputSystemReachesAButtonAndStillReachesTheGame) {
    struct Counter : Component {
        int clicks = 0;
        void Click() { ++clicks; }
    };
    Runtime rt({});
    Screen::SetSize(400, 200);
    Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
    SceneObject& face = SceneObject::Create("button", &canvas.GetTransform());
    face.AddComponent<Image>();
    Button& button = face.AddComponent<Button>();
    auto& counter = face.AddComponent<Counter>();
    button.onClick.Add(&counter, &Counter::Click);

    InputSystem& input = InputSystem::Get();
    // This is the middle of the 400 by 200 screen, where the button is hit with no layout set.
    input.PointerDown(0, {200, 100});
    input.PointerUp(0, {200, 100});
    rt.Frame(0.02);
    EXPECT_EQ(counter.clicks, 0);
    EXPECT_EQ(input.TouchCount(), 1) << "a touch over the UI is still a touch";
    EXPECT_TRUE(EventSystem::IsPointerOverUI(input.Touches()[0].fingerId));
    // The held-back release arrives in this frame, and the click is raised within the same frame.
    rt.Frame(0.02);
    EXPECT_EQ(counter.clicks, 1);
}
