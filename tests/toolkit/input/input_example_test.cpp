// The sample listener: a panel per finger down that reads what the touch
// manager reports, a flash on a tap, and a log line on a swipe.
#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "engine/scene/transform.h"
#include "tests/toolkit/input/touch_fixture.h"
#include "toolkit/input/touch/samples/input_example.h"

using namespace ToolkitTests;
using BriskTools::TouchInput::InputExample;
using Engine::Json;

namespace {

// Anchors are fractions of the parent and the size is added to the anchored span. Anchors (0, 0)
// to (1, 0.5) with size zero therefore cover the lower half: on the 1080 x 1920 screen, y from 0
// to 960.
Json Rect(std::vector<float> anchorMin, std::vector<float> anchorMax, std::vector<float> size) {
    return {{"type", "Engine.RectTransform"},
            {"fields", {{"anchorMin", anchorMin}, {"anchorMax", anchorMax}, {"sizeDelta", size}}}};
}
// Stretched over its whole parent and given a Text, because Texts reads a Text from each child of
// a panel.
Json Label(const std::string& name) {
    return {{"name", name}, {"components", {Rect({0, 0}, {1, 1}, {0, 0}), {{"type", "Engine.Text"}}}}};
}

struct InputExampleTest : TouchFixture {
    InputExample* sample = nullptr;
    void SetUp() override {
        // A canvas whose lower half is a panel that catches touches.
        Json objects = Json::array(
            {{{"name", "UI"},
              {"components", {{{"type", "Engine.Canvas"}}}},
              {"children",
               {{{"name", "Floor"}, {"components", {Rect({0, 0}, {1, 0.5f}, {0, 0}), {{"type", "Engine.Image"}}}}},
                {{"name", "Panels"}, {"id", "panels"}, {"components", {Rect({0, 0}, {1, 1}, {0, 0})}}},
                {{"name", "PanelTemplate"},
                 {"id", "panel"},
                 {"active", false},
                 {"components", {Rect({0, 0}, {0, 0}, {300, 200})}},
                 {"children", {Label("Id"), Label("OverUI"), Label("Drag"), Label("Hold")}}},
                {{"name", "Flash"}, {"id", "flash"}, {"active", false}}}}},
             {{"name", "Sample"},
              {"components",
               {{{"type", "BriskTools.TouchInput.InputExample"},
                 {"fields",
                  {{"inputPanel_template", {{"$ref", "panel"}}},
                   {"container", {{"$ref", "panels"}}},
                   {"tapdislay", {{"$ref", "flash"}}}}}}}}}});
        // An empty settings object keeps the handler's defaults. Load restarts the run, so the
        // sample can be looked up only after it.
        Load(Json::object(), objects);
        sample = rt->Scenes().FindObjectOfType<InputExample>();
        ASSERT_NE(sample, nullptr);
    }
    // Texts come in child order, so the expected lists follow the template: Id, OverUI, Drag,
    // Hold. A finger with no panel gives an empty list. Each child must carry a Text, because the
    // component is used without a check.
    std::vector<std::string> Texts(int finger) {
        std::vector<std::string> out;
        if (Engine::SceneObject* panel = sample->PanelOf(finger))
            for (Engine::Transform* child : panel->GetTransform().Children())
                out.push_back(child->GetObject().GetComponent<Engine::Text>()->GetText());
        return out;
    }
};

}  // namespace

TEST_F(InputExampleTest, APanelFollowsEachFingerFromDownToUp) {
    Input().PointerDown(0, {500, 300});  // on the floor panel
    Frame();
    EXPECT_EQ(Texts(0), (std::vector<std::string>{"0", "True", "0.00", "0.00"}));
    // A Ref rather than a plain pointer, so that the test can still ask after the lift whether the
    // panel was destroyed.
    Engine::Ref<Engine::SceneObject> panel(sample->PanelOf(0));
    EXPECT_EQ(panel->GetTransform().Parent()->GetObject().Name(), "Panels");
    // The drag label is the straight line from the landing point, not the path: (30, 1120) has
    // length 1120.40, while the three steps add up to about 1122.5. The last step also leaves the
    // floor, whose top edge is at y = 960.
    for (Engine::Vector2 p : {Engine::Vector2{510, 340}, Engine::Vector2{520, 380}, Engine::Vector2{530, 1420}}) {
        Input().PointerMove(0, p);
        Frame();
    }
    // Off the floor now, dragged (30, 1120), held three frames.
    EXPECT_EQ(Texts(0), (std::vector<std::string>{"0", "False", "1120.40", "0.05"}));
    Input().PointerUp(0, {530, 1420});
    Frame();
    EXPECT_EQ(sample->PanelOf(0), nullptr);
    EXPECT_FALSE(panel);
}

TEST_F(InputExampleTest, ATapFlashesAndASwipeIsLogged) {
    Input().PointerDown(0, {840, 960});
    Frame();
    // Five steps of 120 pixels give 600 in 0.083 s, short enough for a tap and long enough for a
    // swipe, so one stroke sets off both.
    for (int i = 1; i <= 5; ++i) {
        Input().PointerMove(0, {840 - 120.0f * i, 960});
        Frame();
    }
    Input().PointerUp(0, {240, 960});
    Frame();
    EXPECT_TRUE(Logged("Swipe Detected! Direction : LEFT, Angle : 270, Length : 600"));
    // The sample is loaded without children, so the single child can only be the flash.
    ASSERT_EQ(sample->GetTransform().ChildCount(), 1u);
    EXPECT_EQ(sample->GetTransform().GetChild(0)->GetObject().Name(), "Flash(Clone)");
    // Eight frames are 0.133 s, past the flash's 0.1 s.
    Frame(8);
    EXPECT_EQ(sample->GetTransform().ChildCount(), 0u) << "gone 0.1 s later";
}
