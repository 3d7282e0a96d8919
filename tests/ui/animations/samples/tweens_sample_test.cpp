// The shipped tweens sample: coins fly to the counter, each preset calls
// back once a play, and its buttons answer taps at phone and desktop sizes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/screen.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "tests/game/game_fixture.h"
#include "ui/animations/samples/tweens_sample.h"
#include "ui/framework/menu_manager.h"
#include "ui/framework/transitions/transition.h"
#include "ui/screens/utils/menu_button.h"

using namespace Engine;
using BriskTools::Menus::MenuManager;
using BriskTools::Menus::Animations::TweensSample;
using BriskTools::Menus::Animations::UiCollect;
using BriskTools::Menus::Utils::MenuButton;

namespace {

// Boots the TweensSample scene, runs frames and compares what the sample reports with the objects
// in the scene. Every test calls Load first, since it restarts the runtime and fills in the sample
// pointer the test reads. Find and Centre then turn an object's name into a touch point, and Tap
// feeds that point to the event system as a press and a release.
struct TweensSampleTest : GameTests::GameFixture {
    TweensSample* sample = nullptr;

    TweensSampleTest() { content = GARAGE_CONTENT_DIR; }
    // Returns void because gtest's ASSERT macros leave the function with a bare return. A test may
    // call it again, as the size loop does; sample then points into the newly booted scene.
    void Load(int width, int height) {
        Restart();
        Screen::SetSize(width, height);
        EventSystem::Get();
        rt->Scenes().LoadBoot("TweensSample");
        Frame(2);
        ASSERT_TRUE(Errors().empty()) << Errors().front();
        std::vector<TweensSample*> found;
        rt->Scenes().FindObjectsOfType<TweensSample>(found);
        ASSERT_EQ(found.size(), 1u);
        sample = found[0];
    }
    // Gives the first rect with that name, or null. Names can repeat, so a caller that wants one
    // of several has to check more than the name.
    RectTransform* Find(std::string_view name) const {
        std::vector<RectTransform*> rects;
        rt->Scenes().FindObjectsOfType<RectTransform>(rects);
        for (RectTransform* r : rects)
            if (r->GetObject().Name() == name) return r;
        return nullptr;
    }
    // Averages two opposite corners, so the pivot does not matter: (100, 200) and (300, 260) give
    // (200, 230).
    static Vector2 Centre(RectTransform& r) {
        Vector3 c[4];
        r.GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    void Tap(Vector2 at) {
        Touch t;
        t.position = at;
        t.phase = TouchPhase::Began;
        EventSystem::Get().Process({t});
        t.phase = TouchPhase::Ended;
        EventSystem::Get().Process({t});
    }
    UiCollect* Effect() const { return MenuManager::Existing()->UiCollectObject()->GetComponent<UiCollect>(); }
};

}  // namespace

TEST_F(TweensSampleTest, CoinsFlyToTheCounterAndEveryPresetCallsBackOnceAPlay) {
    Load(540, 960);
    EXPECT_EQ(sample->Shown(), 0);
    Frame(50);  // the first stream is on its way
    ASSERT_GT(Effect()->MovingObjects().size(), 0u);
    // The total already holds the whole stream here, while Shown trails behind it until the last
    // coin is in.
    EXPECT_EQ(sample->Total(), 250);
    EXPECT_LT(sample->Shown(), 250) << "the counter climbs as coins land";
    Frame(60);
    EXPECT_TRUE(Effect()->MovingObjects().empty());
    EXPECT_EQ(sample->Shown(), 250);
    const Vector3 counter = Find("Icon")->GetTransform().Position();
    std::vector<BriskTools::Menus::Animations::UiCollectObject*> coins;
    // Landed coins are inactive, so the search has to include inactive children.
    Effect()->GetObject().GetComponentsInChildren(coins, true);
    ASSERT_FALSE(coins.empty());
    for (auto* coin : coins)
        if (coin->GetObject().Name().ends_with("|0")) {
            EXPECT_EQ(coin->GetTransform().Position(), counter);
        }

    // Once, loop and ping-pong presets each end their first pass once, and never again.
    Frame(180);
    // One entry per preset. The looping ones are still running here, so a count above 1 would mean
    // that later passes call back too.
    EXPECT_EQ(sample->EndCounts(), (std::vector<int>{1, 1, 1, 1, 1}));
    sample->Replay();
    Frame(180);
    EXPECT_EQ(sample->EndCounts(), (std::vector<int>{2, 2, 2, 2, 2}));
}

TEST_F(TweensSampleTest, TappingCollectFliesMoreCoinsAtEverySize) {
    const std::pair<int, int> sizes[] = {{540, 960}, {1080, 2400}, {1280, 720}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Load(w, h);
        Frame(40);  // the buttons have popped in; the first stream has started
        // Pins the sum before the tap, so the 500 below is the first 250 plus 250 from the tap.
        ASSERT_EQ(sample->Total(), 250);
        RectTransform* collect = Find("Collect");
        ASSERT_TRUE(collect);
        const Vector2 at = Centre(*collect);
        EXPECT_GT(at.x, 0);
        EXPECT_LT(at.x, w);
        EXPECT_GT(at.y, 0) << "on screen";
        Tap(at);
        EXPECT_EQ(sample->Total(), 500);
        // Long enough for both streams to land, which lets Shown catch up with Total.
        Frame(150);
        EXPECT_EQ(sample->Shown(), 500);
    }
}

TEST_F(TweensSampleTest, TheComponentRowPlaysFromDataAndReplayPlaysItAgain) {
    Load(540, 960);
    RectTransform* tire = Find("Art");
    std::vector<RectTransform*> rects;
    rt->Scenes().FindObjectsOfType<RectTransform>(rects);
    // Find stops at the first Art, so this pass looks for the one whose parent is the Rotator.
    for (RectTransform* r : rects)
        if (r->GetObject().Name() == "Art" && r->GetTransform().Parent()->GetObject().Name() == "Rotator") tire = r;
    ASSERT_TRUE(tire);
    Frame(120);
    EXPECT_EQ(sample->PlayerEndCount(), 1) << "the player's end is bound in data";
    EXPECT_GT(std::abs(tire->GetTransform().LocalEulerAngles().z), 1.0f) << "the rotator turns its tire";
    RectTransform* replay = Find("Replay");
    ASSERT_TRUE(replay);
    Tap(Centre(*replay));
    Frame(120);
    EXPECT_EQ(sample->PlayerEndCount(), 2) << "REPLAY plays the player again";
}
