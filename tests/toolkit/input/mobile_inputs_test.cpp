// The one-finger touch poll: flags of the landing, held and lifting frames,
// swipes and their time limit.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "tests/toolkit/toolkit_fixture.h"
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
    void Update() override {
        MobileInputs::Tick();
        const MobileInputs::State& s = MobileInputs::Get();
        frames.push_back(std::string(s.down ? "D" : "") + (s.hold ? "H" : "") + (s.up ? "U" : ""));
    }
};

struct MobileInputsTest : ToolkitTests::RunFixture {
    Poller* poller = nullptr;
    std::vector<std::string> heard;

    void SetUp() override {
        Restart();
        heard.clear();
        poller = &Engine::SceneObject::Create("Poller").AddComponent<Poller>();
        MobileInputs::State& s = MobileInputs::Get();
        s.onTap.Add(poller, [this](Vector2) { heard.push_back("tap"); });
        s.onUp.Add(poller, [this](Vector2) { heard.push_back("up"); });
        s.onSwipe.Add(poller, [this](const BriskTools::MobileInputs::SwipeInfo& swipe) {
            heard.push_back("swipe " + std::to_string(static_cast<int>(swipe.direction)));
        });
        s.onNextTap.Add(poller, [this](Vector2) { heard.push_back("next tap"); });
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
    Frame(2);
    EXPECT_EQ(poller->frames, (std::vector<std::string>{"DH", "H", "U", ""}));
    EXPECT_EQ(MobileInputs::Get().position, Vector2(0));
    EXPECT_EQ(heard, (std::vector<std::string>{"tap", "next tap", "up"}));  // too short for a swipe

    Input().PointerDown(0, Vector2(10, 10));
    Frame();
    EXPECT_EQ(heard.back(), "tap");  // the one-shot tap is gone
}

TEST_F(MobileInputsTest, TwoReadersOfOneFrameSeeTheSameLanding) {
    Poller& second = Engine::SceneObject::Create("Second").AddComponent<Poller>();
    Input().PointerDown(0, Vector2(100, 100));
    Frame();
    Input().PointerUp(0, Vector2(100, 100));
    Frame();
    EXPECT_EQ(poller->frames, (std::vector<std::string>{"DH", "U"}));
    EXPECT_EQ(second.frames, poller->frames) << "the second tick of a frame reads nothing anew";
    EXPECT_EQ(heard, (std::vector<std::string>{"tap", "next tap", "up"})) << "each callback once";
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
        Frame(c.heldFrames);
        Input().PointerUp(0, c.to);
        Frame(2);
        EXPECT_EQ(heard, c.heard) << c.heldFrames;
    }
}

}  // namespace
