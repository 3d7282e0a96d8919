// Fingers: ids, phases across frames, and a mouse that acts as one finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/runtime.h"

using namespace Engine;

namespace {

/// Writes each frame's touches as "id:Phase", in the order reported (by id).
std::string Phases(const InputSystem& input) {
    static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::string out;
    for (const Touch& t : input.Touches()) {
        if (!out.empty()) out += ' ';
        out += std::to_string(t.fingerId) + ':' + names[static_cast<int>(t.phase)];
    }
    return out;
}

std::vector<std::string> seen;

/// Reads the touches in its update, as game code does.
class TouchReader : public Component {
public:
    static void Describe(TypeBuilder<TouchReader>& type) { type.Name("Test.TouchReader").Base<Component>(); }

protected:
    void Update() override { seen.push_back(Phases(InputSystem::Get())); }
};

struct InputTest : ::testing::Test {
    Runtime rt{{}};
    InputSystem& input = InputSystem::Get();
    std::string Frame() {
        rt.Frame(1.0 / 60);
        return Phases(input);
    }
};

}  // namespace

TEST_F(InputTest, UpdatesSeeTheFramesTouches) {
    SceneObject::Create("reader").AddComponent<TouchReader>();
    seen.clear();
    rt.Frame(1.0 / 60);
    input.PointerDown(0, {10, 20});
    rt.Frame(1.0 / 60);
    EXPECT_EQ(seen, (std::vector<std::string>{"", "0:Began"}));
}

TEST_F(InputTest, AClickBetweenTwoFramesBeginsInOneAndEndsInTheNext) {
    input.PointerDown(0, {10, 20});
    input.PointerMove(0, {12, 25});
    input.PointerUp(0, {14, 30});
    EXPECT_EQ(Frame(), "0:Began");
    EXPECT_EQ(input.Touches()[0].deltaPosition, Vector2(0));
    EXPECT_EQ(Frame(), "0:Ended");
    EXPECT_EQ(input.FindTouch(0)->position, Vector2(14, 30));
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(input.FindTouch(0), nullptr);
}

TEST_F(InputTest, HeldFingersMoveOrStayAndReportTheirDelta) {
    input.PointerDown(3, {100, 100});
    EXPECT_EQ(Frame(), "0:Began");
    EXPECT_EQ(Frame(), "0:Stationary");
    input.PointerMove(3, {104, 97});
    input.PointerMove(3, {110, 90});
    EXPECT_EQ(Frame(), "0:Moved");
    EXPECT_EQ(input.FindTouch(0)->deltaPosition, Vector2(10, -10));
    input.PointerMove(3, {110, 90});  // a move to where it already is
    EXPECT_EQ(Frame(), "0:Stationary");
    input.PointerUp(3, {111, 90});
    EXPECT_EQ(Frame(), "0:Ended");
    EXPECT_EQ(input.FindTouch(0)->deltaPosition, Vector2(1, 0));
}

TEST_F(InputTest, IdsAreTheLowestFreeIntegerWhateverThePointer) {
    input.PointerDown(0, {1, 1});  // the mouse
    input.PointerDown(41, {2, 2});
    input.PointerDown(7, {3, 3});
    EXPECT_EQ(Frame(), "0:Began 1:Began 2:Began");
    input.PointerUp(0, {1, 1});
    input.PointerDown(9, {4, 4});  // 0 is still reported as ending this frame
    EXPECT_EQ(Frame(), "0:Ended 1:Stationary 2:Stationary 3:Began");
    input.PointerDown(5, {5, 5});
    EXPECT_EQ(Frame(), "0:Began 1:Stationary 2:Stationary 3:Stationary");
    EXPECT_EQ(input.FindTouch(0)->position, Vector2(5, 5));
}

TEST_F(InputTest, StrayEventsAreIgnored) {
    input.PointerMove(0, {5, 5});  // a mouse moving with no button down
    input.PointerUp(2, {5, 5});
    input.PointerCancel(3);
    EXPECT_EQ(Frame(), "");
    input.PointerDown(0, {1, 1});
    input.PointerDown(0, {2, 2});  // pressed twice without a release: still one finger
    EXPECT_EQ(Frame(), "0:Began");
    EXPECT_EQ(input.FindTouch(0)->position, Vector2(2, 2));
}

TEST_F(InputTest, CancelEndsATouchAsCanceled) {
    input.PointerDown(0, {1, 1});
    input.PointerDown(1, {2, 2});
    EXPECT_EQ(Frame(), "0:Began 1:Began");
    input.PointerCancel(0);
    EXPECT_EQ(Frame(), "0:Canceled 1:Stationary");
    // A touch canceled in the frame it began still begins first.
    input.PointerDown(2, {3, 3});
    input.PointerCancel(2);
    EXPECT_EQ(Frame(), "0:Began 1:Stationary");
    EXPECT_EQ(Frame(), "0:Canceled 1:Stationary");
    EXPECT_EQ(Frame(), "1:Stationary");
}

TEST_F(InputTest, APressAfterAQuickClickOfTheSamePointerIsANewFinger) {
    input.PointerDown(0, {1, 1});
    input.PointerUp(0, {1, 1});
    input.PointerDown(0, {2, 2});
    EXPECT_EQ(Frame(), "0:Began 1:Began");
    EXPECT_EQ(Frame(), "0:Ended 1:Stationary");
    EXPECT_EQ(Frame(), "1:Stationary");
}
