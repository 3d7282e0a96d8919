// The touch manager through the engine's input: down, held and up, taps,
// swipes, drags, directional moves, two-finger pinch and turn, the input
// zone, one-shot listeners, cancelled touches and the handler's switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/toolkit/input/touch_fixture.h"
#include "toolkit/input/touch/pinch_detector.h"

using namespace ToolkitTests;
using Engine::Json;
using Engine::Vector2;
using Strings = std::vector<std::string>;

namespace {

struct TouchManagerTest : TouchFixture {
    /// One finger lands, is held for `frames` frames moving by `step` each
    /// frame, and lifts; returns the events of the lift's frame.
    Strings Stroke(Vector2 from, int frames, Vector2 step = {0, 0}) {
        // The landing has a frame of its own that does not count as held, so the hold time at the
        // lift is frames / 60 seconds: 5 give 0.083 s and 8 give 0.133 s.
        Input().PointerDown(0, from);
        Frame();
        Vector2 at = from;
        for (int i = 0; i < frames; ++i) {
            at += step;
            Input().PointerMove(0, at);
            Frame();
        }
        // Drops the lines of the landing and the held frames, so that what is returned belongs to
        // the lift alone.
        Events();
        // Lifts where the last move ended, so the lift adds no distance of its own.
        Input().PointerUp(0, at);
        Frame();
        return Events();
    }
    static bool Has(const Strings& events, const std::string& e) {
        return std::find(events.begin(), events.end(), e) != events.end();
    }
};

}  // namespace

TEST_F(TouchManagerTest, AFingerGoesDownIsHeldEachFrameAndComesUp) {
    Load();
    Input().PointerDown(0, {100, 200});
    Frame();
    // A landing frame raises the down alone; the first held comes a frame later.
    EXPECT_EQ(Events(), Strings{"down 0"});
    Frame(2);
    EXPECT_EQ(Events(), (Strings{"held 0", "held 0"}));
    // The manager updates the finger in place while it is down, so this pointer shows new values
    // after the next frame. It is not read again after the lift, when the lookup gives null.
    const FingerTouch* f = TouchInputHandler::TOUCH_MANAGER().Finger(0);
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f->holdDuration, 2 / 60.0f, 1e-5f);

    Input().PointerMove(0, {130, 240});
    Frame();
    // delta is the movement since the last frame and diff the way from the start. They agree here
    // only because this is the first move of the touch.
    EXPECT_EQ(f->delta(), Vector2(30, 40));
    EXPECT_EQ(f->diff(), Vector2(30, 40));
    EXPECT_FALSE(f->isOverUI);
    Events();
    Input().PointerUp(0, {130, 240});
    Frame();
    // Held 0.05 s: the up without a drag, the tap, then the up.
    EXPECT_EQ(Events(), (Strings{"up-no-drag 0", "tap 0", "up 0"}));
    EXPECT_EQ(TouchInputHandler::TOUCH_MANAGER().Finger(0), nullptr);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TouchManagerTest, ATapIsDecidedByTimeAloneEvenAfterAFastDrag) {
    Load();
    // With no held frame at all, the finger lands in one frame and lifts in the next, and that
    // still counts as a tap.
    EXPECT_EQ(Stroke({100, 100}, 0), (Strings{"up-no-drag 0", "tap 0", "up 0"}));
    struct Case {
        int heldFrames;
        Vector2 step;
        bool tap;
    } cases[] = {
        {5, {0, 0}, true},    // 0.083 s
        {5, {200, 0}, true},  // a 1000-pixel drag in 0.083 s
        {8, {0, 0}, false},   // 0.133 s
        {8, {100, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Has(Stroke({100, 100}, c.heldFrames, c.step), "tap 0"), c.tap)
            << c.heldFrames << " frames, step " << c.step.x;
}

TEST_F(TouchManagerTest, AQuickLongFlickSwipesOnceWithTheDirectionOfItsAngle) {
    // Angles run clockwise from straight up, so right is 90 and left 270. For the step (85, -51)
    // the angle is 90 plus atan(51 / 85), or 120.96 degrees.
    Load();
    struct Case {
        Vector2 step;
        SwipeInfo::Direction direction;
        float angle;
    } cases[] = {
        {{-85, 0}, SwipeInfo::Direction::LEFT, 270},
        {{0, 85}, SwipeInfo::Direction::UP, 0},
        {{85, 0}, SwipeInfo::Direction::RIGHT, 90},
        {{0, -85}, SwipeInfo::Direction::DOWN, 180},
        {{85, -51}, SwipeInfo::Direction::RIGHT, 120.96376f},
        // The sectors' edges: each belongs to the sector clockwise of it.
        {{85, 85}, SwipeInfo::Direction::RIGHT, 45},
        {{85, -85}, SwipeInfo::Direction::DOWN, 135},
        {{-85, -85}, SwipeInfo::Direction::LEFT, 225},
        {{-85, 85}, SwipeInfo::Direction::UP, 315},
    };
    for (const Case& c : cases) {
        // Events empties the lines only, so the swipes of the case before must be cleared here for
        // the count of one to hold.
        recorder->swipes.clear();
        Stroke({540, 960}, 6, c.step);  // 510 pixels or more, all on the screen
        ASSERT_EQ(recorder->swipes.size(), 1u) << c.angle;
        const SwipeInfo& s = recorder->swipes[0];
        EXPECT_NEAR(s.angle, c.angle, 1e-3f);
        // The length is the straight line from landing to lift: 510 pixels for the straight steps
        // and about 721 for the diagonal ones.
        EXPECT_NEAR(s.length, 6 * glm::length(c.step), 1e-2f);
        EXPECT_EQ(s.direction, c.direction) << c.angle;
    }

    // Driven directly, because the manager raises no swipe for so short a stroke. A zero vector
    // has no angle of its own and must come out as 0.
    SwipeInfo edge;
    edge.Start(0, {0, 0});
    edge.End({0, 0});
    EXPECT_EQ(edge.angle, 0) << "no stroke, no direction";
}

TEST_F(TouchManagerTest, ASwipeHeldTooLongOrTooShortIsNone) {
    Load();
    // 600 pixels, but the finger stayed down 1.35 s.
    Input().PointerDown(0, {800, 1000});
    // These 80 frames and the one after the move make 81 held frames, or 1.35 s.
    Frame(80);
    Input().PointerMove(0, {200, 1000});
    Frame();
    Events();
    Input().PointerUp(0, {200, 1000});
    Frame();
    // Without the drag restriction switched on, even 600 pixels are reported as an up without a
    // drag.
    EXPECT_EQ(Events(), (Strings{"up-no-drag 0", "up 0"}));
    EXPECT_TRUE(TouchInputHandler::TOUCH_MANAGER().Swipe().cancelled);

    // Held for only 0.067 s, so the time is fine and the length alone rules it out. At 100 pixels
    // a centimetre this is 4 cm, while the 5.1 cm strokes of the direction test pass.
    Stroke({800, 1000}, 4, {-100, 0});  // 400 pixels
    EXPECT_TRUE(recorder->swipes.empty());
}

TEST_F(TouchManagerTest, DragRestrictionTellsADragFromATouchAtTheUp) {
    Load({{"useDragRestriction", true}, {"dragTreshold", 0.1}});
    // A tenth of the screen: 108 pixels across, 192 up.
    struct Case {
        Vector2 move;
        const char* up;
    } cases[] = {
        {{120, 0}, "up-after-drag 0"},
        {{-100, 0}, "up-no-drag 0"},
        {{0, 150}, "up-no-drag 0"},
        {{0, -200}, "up-after-drag 0"},
    };
    // The first event of the lift is the drag verdict; the tap and the plain up follow it. Each
    // axis has its own limit, so 150 pixels up is no drag while 120 across is one.
    for (const Case& c : cases) EXPECT_EQ(Stroke({500, 900}, 1, c.move)[0], c.up) << c.move.x << ", " << c.move.y;
}

TEST_F(TouchManagerTest, OneDirectionalMoveIsDetectedPerTouch) {
    Load({{"useMoveType", true}});
    // Thresholds never set: any movement is a move, the horizontal first.
    struct Case {
        Vector2 step;
        std::string move;
    } cases[] = {{{0, 5}, "move 1"}, {{5, 50}, "move 3"}, {{-1, 0}, "move 4"}, {{0, 0}, ""}};
    // In (5, 50) the vertical part is ten times larger, yet the move is to the right, because the
    // horizontal axis is tested first. The first moving frame decides and the next two stay
    // silent.
    for (const Case& c : cases) {
        Input().PointerDown(0, {500, 900});
        Frame();
        for (int i = 1; i <= 3; ++i) {
            Input().PointerMove(0, Vector2{500, 900} + c.step * float(i));
            Frame();
        }
        Strings moves;
        for (const std::string& e : Events())
            if (e.rfind("move", 0) == 0) moves.push_back(e);
        EXPECT_EQ(moves, c.move.empty() ? Strings{} : Strings{c.move}) << "one at most, however long it moves";
        // The lines of this lift stay in the recorder until the next case collects its events, so
        // a move raised by the jump to (0, 0) would show up there.
        Input().PointerUp(0, {0, 0});
        Frame();
    }

    TouchManager& m = TouchInputHandler::TOUCH_MANAGER();
    // The last case did not move at all, and a touch without a move leaves the type of the one
    // before in place.
    EXPECT_EQ(m.LastMoveType(), TouchMoveType::Left);

    // Sensitivity 0.5 on 1080 x 1920: 540 and 960 pixels a second.
    m.ActivateMoveTypes();
    EXPECT_EQ(m.MoveTypeTresholds(), Vector2(540, 960));
    Events();
    Stroke({500, 900}, 2, {8, 15});  // 480 and 900 pixels a second
    EXPECT_FALSE(Has(recorder->lines, "move 3"));
    Input().PointerDown(0, {500, 900});
    Frame();
    // At 60 frames a second, 540 pixels a second is 9 pixels a frame, so 10 are just enough.
    Input().PointerMove(0, {510, 900});  // 600 a second
    Frame();
    EXPECT_TRUE(Has(Events(), "move 3"));
    Input().PointerUp(0, {510, 900});
    Frame();

    m.DeactivateMoveTypes();
    Stroke({500, 900}, 2, {50, 0});
    EXPECT_FALSE(Has(Events(), "move 3"));
}

TEST_F(TouchManagerTest, TheZoneTakesOnlyTouchesInsideItOrOnlyOutsideItWhenInverse) {
    // The zone is given in fractions of the screen with y growing upward. From 0.5 with height 0.5
    // it is the upper half, and its lower edge lies at 0.5 x 1920 = 960.
    Load({{"touchRectArea", {{"x", 0}, {"y", 0.5}, {"width", 1}, {"height", 0.5}}}});
    EXPECT_EQ(TouchInputHandler::TOUCH_MANAGER().InputRect().y, 960);
    // Lands in the lower half: nothing; slides up into the zone: it lands there.
    Input().PointerDown(0, {500, 400});
    Frame();
    Input().PointerMove(0, {500, 800});
    Frame();
    EXPECT_EQ(Events(), Strings{});
    Input().PointerMove(0, {500, 1200});
    Frame();
    // Entering the zone raises the down and the held in one frame, unlike a plain landing, which
    // raises the down alone.
    EXPECT_EQ(Events(), (Strings{"down 0", "held 0"}));
    // The start is the point where the finger was first seen inside the zone, not where it touched
    // the screen, so drags and swipes are measured from there.
    EXPECT_EQ(TouchInputHandler::TOUCH_MANAGER().Finger(0)->start, Vector2(500, 1200));
    Input().PointerUp(0, {500, 1200});
    Frame();
    EXPECT_TRUE(Has(Events(), "up 0"));
}

TEST_F(TouchManagerTest, AnInverseZoneOverTheWholeScreenTakesNoTouch) {
    Load({{"touchZoneInverse", true}});
    // Two of the points are opposite corners of the screen: the zone's edges count as inside it,
    // so the inverse zone refuses them too.
    for (Vector2 p : {Vector2{0, 0}, Vector2{540, 960}, Vector2{1080, 1920}}) Stroke(p, 2);
    EXPECT_EQ(Events(), Strings{});
    // The list of lifts is not emptied between strokes, so this covers all three points.
    EXPECT_TRUE(recorder->ups.empty());
}

TEST_F(TouchManagerTest, ByDefaultOnlyTheFirstFingerIsTrackedAndNothingPinches) {
    Load();
    Input().PointerDown(0, {400, 1000});
    Input().PointerDown(1, {600, 1000});
    Frame();
    // The second finger moves 100 pixels and still raises nothing: no event of its own and no
    // pinch with the first.
    Input().PointerMove(1, {700, 1000});
    Frame();
    EXPECT_EQ(Events(), (Strings{"down 0", "held 0"}));
}

TEST_F(TouchManagerTest, TwoFingersPinchAndTurnWhenTwoFingerModeIsOn) {
    Load({{"overrideDoubleTouchMode", false}, {"useTwoFingerTouch", true}, {"MaxSimultaneousTouch", 2}});
    Input().PointerDown(0, {400, 1000});
    Input().PointerDown(1, {600, 1000});
    Frame();
    Frame();
    // With two fingers down, the single-finger down and held events are not raised either.
    EXPECT_EQ(Events(), Strings{}) << "no movement, no event";
    Input().PointerMove(1, {650, 1000});
    Frame();
    EXPECT_EQ(Events(), Strings{"pinch"});
    ASSERT_EQ(recorder->pinches.size(), 1u);
    // The event carries the change in distance since the last frame, 250 - 200 = 50, while
    // pinchDistance gives the distance itself. The fingers stay level, so no turn comes with it.
    EXPECT_NEAR(recorder->pinches[0], 50, 1e-3f);
    EXPECT_NEAR(BriskTools::TouchInput::PinchDetector::pinchDistance(), 250, 1e-3f);

    // A tenth of a turn about the first finger: the same distance.
    const float a = 10 * Engine::Maths::Deg2Rad;
    Input().PointerMove(1, {400 + 250 * std::cos(a), 1000 + 250 * std::sin(a)});
    Frame();
    EXPECT_EQ(Events(), Strings{"turn"});
    ASSERT_EQ(recorder->turns.size(), 1u);
    // The event's value is the change in degrees times pi / 2, here about 15.71 for 10 degrees,
    // while turnAngle gives the plain degrees.
    EXPECT_NEAR(recorder->turns[0], 10 * 1.5707964f, 1e-2f);
    EXPECT_NEAR(BriskTools::TouchInput::PinchDetector::turnAngle(), 10, 1e-2f);

    // The lifting finger still counts in its last frame.
    Input().PointerUp(1, {400, 1250});
    // Two frames, because the first still counts the lifting finger. After the second the state is
    // NONE, although the first finger has not been lifted.
    Frame(2);
    EXPECT_EQ(TouchInputHandler::TOUCH_MANAGER().CurrentTouchState(), BriskTools::TouchInput::TouchState::NONE);

    using BriskTools::TouchInput::PinchDetector;
    // These angles run counter-clockwise from the positive x axis and stay within 0 to 360, so
    // straight down is 270 and not -90. Swipe angles are measured differently, clockwise from
    // straight up.
    EXPECT_NEAR(PinchDetector::Angle({0, 0}, {0, 1}), 90, 1e-4f);
    EXPECT_NEAR(PinchDetector::Angle({0, 0}, {0, -1}), 270, 1e-4f);
    EXPECT_NEAR(PinchDetector::Angle({0, 0}, {-1, 0}), 180, 1e-4f);
}

TEST_F(TouchManagerTest, ACancelledTouchComesUpWithNoTapNoDragVerdictAndNoSwipe) {
    Load();
    // A flick that would tap and swipe if it lifted.
    Input().PointerDown(0, {800, 1000});
    Frame();
    for (int i = 1; i <= 3; ++i) {
        Input().PointerMove(0, {800 - 200.0f * i, 1000});
        Frame();
    }
    Events();
    // Three held frames are 0.05 s and the way is 600 pixels, so only the cancelling keeps the tap
    // and the swipe from being raised. The up still comes, so listeners that follow a finger can
    // let go of it.
    Input().PointerCancel(0);
    Frame();
    EXPECT_EQ(Events(), Strings{"up 0"});
    EXPECT_TRUE(recorder->swipes.empty());
    EXPECT_EQ(TouchInputHandler::TOUCH_MANAGER().Finger(0), nullptr);
    EXPECT_EQ(TouchInputHandler::TOUCH_MANAGER().CurrentTouchState(), BriskTools::TouchInput::TouchState::NONE);

    // The next finger is a fresh touch.
    EXPECT_EQ(Stroke({100, 100}, 1), (Strings{"up-no-drag 0", "tap 0", "up 0"}));
}

TEST_F(TouchManagerTest, OneShotListenersRunOnceAndOneAddedDuringTheCallWaits) {
    Load();
    TouchManager& m = TouchInputHandler::TOUCH_MANAGER();
    int downs = 0, taps = 0, swipes = 0, again = 0;
    m.OnNextDown.Add(recorder, [&](const FingerTouch&) { ++downs; });
    m.OnNextTap.Add(recorder, [&](const FingerTouch&) {
        ++taps;
        // Added while the same list is being run. It must wait for the next round, so its count is
        // 0 after the first stroke and 1 after the second.
        m.OnNextTap.Add(recorder, [&](const FingerTouch&) { ++again; });
    });
    m.onNextSwipe.Add(recorder, [&](const SwipeInfo&) { ++swipes; });
    // Held for 0.05 s over 600 pixels, so this stroke sets off the tap and the swipe listeners
    // together.
    Stroke({800, 1000}, 3, {-200, 0});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(again, 0);
    EXPECT_EQ(swipes, 1);
    Stroke({800, 1000}, 12, {-100, 0});  // held too long to tap, yet still the next up
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(again, 1);
    EXPECT_EQ(swipes, 1);
}

TEST_F(TouchManagerTest, InputRunsOnlyWhileTheHandlerHasSwitchedItOn) {
    // The last argument keeps the handler from switching input on at the start, so the first
    // stroke must leave no trace.
    Load(Json::object(), Json::array(), false);
    TouchInputHandler* handler = TouchInputHandler::INSTANCE();
    ASSERT_NE(handler, nullptr);
    Stroke({100, 100}, 1);
    EXPECT_TRUE(recorder->ups.empty());

    // Half a second is 30 frames. The checks fall on either side of it, after 25 frames and after
    // 35.
    handler->SetActiveWithDelay(true, 0.5f);
    Frame(25);
    EXPECT_FALSE(handler->IsInputActive());
    Frame(10);
    EXPECT_TRUE(handler->IsInputActive());
    Stroke({100, 100}, 1);
    EXPECT_EQ(recorder->ups.size(), 1u);

    // A later change replaces a pending one.
    handler->SetActiveWithDelay(false, 0.2f);
    // The pending switch-off would come after 0.2 s, or 12 frames. Waiting 30 shows that it was
    // dropped and not merely late.
    handler->SetActive(true);
    Frame(30);
    EXPECT_TRUE(handler->IsInputActive());
}

TEST_F(TouchManagerTest, ANewHandlerReplacesTheOldOneAndTheManagerKeepsItsListeners) {
    Load();
    TouchInputHandler* first = TouchInputHandler::INSTANCE();
    TouchManager* manager = &TouchInputHandler::TOUCH_MANAGER();
    Engine::SceneObject& o = Engine::SceneObject::Create("Second");
    TouchInputHandler& second = o.AddComponent<TouchInputHandler>();
    // The new handler takes over as soon as it is added. The old object is only marked for
    // destruction, so it can still be asked about until the next frame runs.
    EXPECT_EQ(TouchInputHandler::INSTANCE(), &second);
    EXPECT_TRUE(first->GetObject().IsDestroyPending());
    second.Initialise();
    Frame();
    // The manager is the same object as before, so listeners added through the first handler need
    // not be added again.
    EXPECT_EQ(&TouchInputHandler::TOUCH_MANAGER(), manager);
    // The recorder was registered under the first handler. A single copy of each line shows that
    // its listeners survived and that just one handler feeds the manager.
    EXPECT_EQ(Stroke({100, 100}, 1), (Strings{"up-no-drag 0", "tap 0", "up 0"})) << "heard once, through the new one";
}
