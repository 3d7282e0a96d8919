// The one-finger touch poll: flags of the landing, held and lifting frames,
// swipes and their time limit.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/input/mobile/infinity_swipe.h"
#include "toolkit/input/mobile/mobile_inputs.h"

namespace {

using BriskTools::MobileInputs::MobileInputs;
using Engine::Vector2;

/// Polls once a frame and writes the frame's flags as a word.
class Poller final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Poller>& type) { type.Name("Tests.Poller").Base<Engine::Component>(); }
    std::vector<std::string> frames;

protected:
    // Ticks before reading, so the flags belong to this frame whichever poller runs first. A
    // landing frame is written "DH", a held one "H", a lifting one "U" and a frame with no finger
    // as an empty word.
    void Update() override {
        MobileInputs::Tick();
        const MobileInputs::State& s = MobileInputs::Get();
        frames.push_back(std::string(s.down ? "D" : "") + (s.hold ? "H" : "") + (s.up ? "U" : ""));
    }
};

struct MobileInputsTest : ToolkitTests::RunFixture {
    Poller* poller = nullptr;
    std::vector<std::string> heard;

    // Besides the run before each test, the tests with several cases call this again for each
    // case, to get a fresh run with no finger down. The heard list outlives a restart and so is
    // cleared by hand.
    void SetUp() override {
        Restart();
        heard.clear();
        poller = &Engine::SceneObject::Create("Poller").AddComponent<Poller>();
        MobileInputs::State& s = MobileInputs::Get();
        s.onTap.Add(poller, [this](Vector2) { heard.push_back("tap"); });
        s.onUp.Add(poller, [this](Vector2) { heard.push_back("up"); });
        // The direction is written as its enum number; in these tests 1 is a stroke to the right
        // and 2 a stroke down.
        s.onSwipe.Add(poller, [this](const BriskTools::MobileInputs::SwipeInfo& swipe) {
            heard.push_back("swipe " + std::to_string(static_cast<int>(swipe.direction)));
        });
        s.onNextTap.Add(poller, [this](Vector2) { heard.push_back("next tap"); });
        // The poller writes a word for this idle frame too. Clearing it afterwards makes the list
        // start at the first frame a test runs.
        Frame();
        poller->frames.clear();
    }
    static Engine::InputSystem& Input() { return Engine::InputSystem::Get(); }
};

TEST_F(MobileInputsTest, ALandingFrameIsDownAndHeldALiftingFrameIsUpAloneAndNoFingerReadsZero) {
    Input().PointerDown(0, Vector2(100, 100));
    Frame();
    EXPECT_EQ(MobileInputs::Get().position, Vector2(100, 100));
    EXPECT_EQ(MobileInputs::Get().downPosition, Vector2(100, 100));
    Input().PointerMove(0, Vector2(130, 100));
    Frame();
    EXPECT_EQ(MobileInputs::Get().movement, Vector2(30, 0));
    EXPECT_EQ(MobileInputs::Get().direction, Vector2(1, 0));
    Input().PointerUp(0, Vector2(130, 100));
    // Two frames: the first is the lift, written "U", and the second has no finger, which is when
    // the position reads zero.
    Frame(2);
    EXPECT_EQ(poller->frames, (std::vector<std::string>{"DH", "H", "U", ""}));
    EXPECT_EQ(MobileInputs::Get().position, Vector2(0));
    EXPECT_EQ(heard, (std::vector<std::string>{"tap", "next tap", "up"}));  // too short for a swipe

    // The tap is raised on the landing, before any lift. The one-shot listener is heard after the
    // lasting one, so if it were still registered the last entry here would be "next tap".
    Input().PointerDown(0, Vector2(10, 10));
    Frame();
    EXPECT_EQ(heard.back(), "tap");  // the one-shot tap is gone
}

TEST_F(MobileInputsTest, TwoReadersOfOneFrameSeeTheSameLanding) {
    // Starts with an empty list just after the first poller's list was cleared, so both cover the
    // same frames and can be compared whole.
    Poller& second = Engine::SceneObject::Create("Second").AddComponent<Poller>();
    Input().PointerDown(0, Vector2(100, 100));
    Frame();
    Input().PointerUp(0, Vector2(100, 100));
    Frame();
    EXPECT_EQ(poller->frames, (std::vector<std::string>{"DH", "U"}));
    EXPECT_EQ(second.frames, poller->frames) << "the second tick of a frame reads nothing anew";
    EXPECT_EQ(heard, (std::vector<std::string>{"tap", "next tap", "up"})) << "each callback once";
}

TEST_F(MobileInputsTest, MovementIsZeroWithNoFingerAndOnALandingFarFromTheLastLift) {
    Input().PointerDown(0, Vector2(100, 100));
    Frame();
    Input().PointerUp(0, Vector2(100, 100));
    Frame(3);
    EXPECT_EQ(MobileInputs::Get().movement, Vector2(0));
    EXPECT_EQ(MobileInputs::Get().direction, Vector2(0));
    // The jump from the last lift at (100, 100) is (300, 800). It must not count as movement, or
    // anything steered by the finger would leap at each new touch.
    Input().PointerDown(0, Vector2(400, 900));
    Frame();
    EXPECT_EQ(MobileInputs::Get().movement, Vector2(0));
    Input().PointerMove(0, Vector2(400, 890));
    Frame();
    EXPECT_EQ(MobileInputs::Get().movement, Vector2(0, -10));
    // Not interchangeable with the state's movement: after the tick that stored (0, -10), this
    // call reads zero.
    EXPECT_EQ(MobileInputs::GetCurrentMovement(), Vector2(0));
}

TEST_F(MobileInputsTest, ASwipeCancelledByTimeKeepsItsEndsAndLogsOnlyWhenAsked) {
    for (bool logged : {false, true}) {
        SetUp();
        MobileInputs::Get().log = logged;
        Input().PointerDown(0, Vector2(100, 100));
        Frame();
        Input().PointerMove(0, Vector2(100, 800));
        // Seventy frames are about 1.17 s, past the one second a swipe may last, so the swipe is
        // cancelled while the finger is still down.
        Frame(70);
        const auto& swipe = MobileInputs::Get().swipe;
        EXPECT_TRUE(swipe.cancelled);
        EXPECT_FALSE(swipe.started || swipe.ended);
        // Cancelling keeps the landing point but works out no angle, so a reader must check the
        // cancelled flag before using the rest.
        EXPECT_EQ(swipe.start, Vector2(100, 100));
        EXPECT_EQ(swipe.angle, 0);
        Input().PointerUp(0, Vector2(100, 800));
        Frame(2);
        // Compared with the switch itself, so one line checks both that the log is silent when off
        // and that it is written when on.
        EXPECT_EQ(Logged("Swipe took too long, cancelled."), logged);
        EXPECT_EQ(Logged("Tap detected! Position (100.00, 100.00)"), logged);
        EXPECT_EQ(heard, (std::vector<std::string>{"tap", "next tap", "up"}));
    }
    SetUp();
    MobileInputs::Get().log = true;
    Input().PointerDown(0, Vector2(700, 100));
    Frame();
    // No move is fed in between. The lift brings its own position, and the 600 pixels from landing
    // to lift are enough for a swipe to the left.
    Input().PointerUp(0, Vector2(100, 100));
    Frame(2);
    EXPECT_TRUE(Logged("Swipe detected! Direction LEFT"));
}

TEST_F(MobileInputsTest, TheSwipeHintRunsAFigureEightAboutWhereItWasLaidOut) {
    Engine::SceneObject& hint = Engine::SceneObject::Create("Hint");
    // Inactive while the component is added and its fields are set, so that it starts only at
    // SetActive(true), with the finger's transform and amplitudes in place.
    hint.SetActive(false);
    Engine::SceneObject& finger = Engine::SceneObject::Create("Finger", &hint.GetTransform());
    finger.GetTransform().SetLocalPosition({10, 20, 5});
    auto& swipe = hint.AddComponent<InfinitySwipe>();
    swipe._fingerTransform = &finger.GetTransform();
    swipe._xAmp = 100;
    swipe._yAmp = 40;
    swipe.speed = 3.14159265f;  // half a turn a second
    hint.SetActive(true);
    EXPECT_EQ(swipe.StartPosition(), Vector2(10, 20));
    // The expected points fit x = 10 + 100 cos(pi t) and y = 20 + 40 sin(2 pi t): the vertical
    // swing runs twice as fast as the horizontal one, which makes the eight. At t = 0.25 that is
    // 10 + 70.71 and 20 + 40. The finger's own depth of 5 is dropped and z is 0.
    const struct {
        float t;
        Engine::Vector3 at;
    } cases[] = {{0, {110, 20, 0}},
                 {0.25f, {10 + 70.7107f, 60, 0}},  // the vertical swing at its top a quarter of the way
                 {0.5f, {10, 20, 0}},              // the crossing at the middle
                 {0.75f, {10 - 70.7107f, -20, 0}},
                 {1, {-90, 20, 0}}};
    for (const auto& c : cases) {
        Engine::Vector3 p = swipe.PositionAt(c.t);
        EXPECT_NEAR(p.x, c.at.x, 1e-3) << c.t;
        EXPECT_NEAR(p.y, c.at.y, 1e-3) << c.t;
        EXPECT_EQ(p.z, 0);
    }
    Frame();
    // The position follows from the engine's clock alone and is not added up frame by frame, so an
    // exact comparison holds.
    EXPECT_EQ(finger.GetTransform().LocalPosition(), swipe.PositionAt(Engine::Time::Now()));
}

TEST_F(MobileInputsTest, AQuickLongFlickIsASwipeAndASlowOneIsCancelled) {
    struct Case {
        int heldFrames;
        Vector2 to;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {10, Vector2(700, 100), {"tap", "next tap", "swipe 1", "up"}},
        {10, Vector2(100, -600), {"tap", "next tap", "swipe 2", "up"}},
        {70, Vector2(700, 100), {"tap", "next tap", "up"}},  // past the second a swipe may last
    };
    for (const Case& c : cases) {
        SetUp();
        Input().PointerDown(0, Vector2(100, 100));
        Frame();
        Input().PointerMove(0, c.to);
        // The finger jumps once and then rests. The swipe is judged at the lift, by the whole way
        // from the landing and the time held: 10 frames are about 0.17 s, 70 are about 1.17 s.
        Frame(c.heldFrames);
        Input().PointerUp(0, c.to);
        Frame(2);
        EXPECT_EQ(heard, c.heard) << c.heldFrames;
    }
}

}  // namespace
