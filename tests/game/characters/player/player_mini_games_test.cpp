// The player's touch mini-games, played through touches on the screen: the
// automatic gauge, the press-and-hold fill, the rapid taps and the tap
// timing, each with its success, its failure and its end when the player
// moves on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/states/base_state.h"
#include "game/flow/lanes/lane.h"
#include "tests/game/characters/character_fixture.h"
#include "tests/game/characters/gauges/tap_ring.h"
#include "toolkit/input/touch/touch_input_handler.h"

namespace Tests {

/// Stands in for the states the fill and the taps are played in.
class FuelState final : public Garage::CharacterStates::BaseState {
public:
    static void Describe(Engine::TypeBuilder<FuelState>& type) {
        type.Name("FuelState").Base<Garage::CharacterStates::BaseState>();
    }
};
class TireInflatingState final : public Garage::CharacterStates::BaseState {
public:
    static void Describe(Engine::TypeBuilder<TireInflatingState>& type) {
        type.Name("TireInflatingState").Base<Garage::CharacterStates::BaseState>();
    }
};
class TireChangeState final : public Garage::CharacterStates::BaseState {
public:
    static void Describe(Engine::TypeBuilder<TireChangeState>& type) {
        type.Name("TireChangeState").Base<Garage::CharacterStates::BaseState>();
    }
};

/// Hears the games' callbacks.
class GameEar final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameEar>& type) { type.Name("Tests.GameEar").Base<Engine::Component>(); }
    void Done() { heard.push_back("done"); }
    void Other() { heard.push_back("other"); }
    void Filled(bool perfect, bool firstTime) {
        heard.push_back(std::string("filled ") + (perfect ? "perfect" : "plain") + (firstTime ? " first" : ""));
    }
    void Tapped(Garage::TriggerEvent*, float ratio) { heard.push_back("update " + std::to_string(ratio).substr(0, 3)); }
    void End(Garage::TriggerEvent*) { heard.push_back("end"); }
    void Failed() { heard.push_back("failed"); }
    std::vector<std::string> heard;
};

}  // namespace Tests

namespace {

using Garage::InteractionUI;
using Garage::PlayerController;

struct MiniGamesTest : GameTests::CharacterFixture {
    Engine::SceneObject& input = Engine::SceneObject::Create("Input");
    Tests::GameEar* ear = &Engine::SceneObject::Create("Ear").AddComponent<Tests::GameEar>();
    PlayerController* player = nullptr;
    BriskTools::CharacterController::Scripts::Runtime::CharacterStateBase* idle = nullptr;

    MiniGamesTest() {
        Engine::Screen::SetSize(540, 960);
        input.AddComponent<BriskTools::TouchInput::TouchInputHandler>().Initialise();
        player = &Make<PlayerController>("Player", {0, 0, 0});
        auto gauge = [this](const char* name) -> Engine::SceneObject& {
            return Engine::SceneObject::Create(name, &player->GetTransform());
        };
        player->_interactionUI = &gauge("Interaction").AddComponent<InteractionUI>();
        player->_pressedInteractionUI = &gauge("Pressed").AddComponent<Garage::PressedInteractionUI>();
        player->_spamInteractionUI = &gauge("Taps").AddComponent<Garage::GaugeUI>();
        idle = MachineOf(*player).currentState.Get();
        // On the machine before its first frame, so that it can be asked for each.
        auto& states = player->GetCharacterStateManager()->GetObject();
        states.AddComponent<Tests::FuelState>();
        states.AddComponent<Tests::TireInflatingState>();
        states.AddComponent<Tests::TireChangeState>();
        Frame();
    }
    std::vector<std::string> Heard() { return std::exchange(ear->heard, {}); }
    /// Puts the player in state S, added to his machine the first time.
    template <class S>
    void Enter() {
        auto& states = player->GetCharacterStateManager()->GetObject();
        S* state = states.GetComponent<S>();
        if (!state) state = &states.AddComponent<S>();
        MachineOf(*player).currentState = state;
    }
    void Leave() { MachineOf(*player).currentState = idle; }
    void Press() {
        Engine::InputSystem::Get().PointerDown(0, {270, 300});
        Frame();
    }
    void Release() {
        Engine::InputSystem::Get().PointerUp(0, {270, 300});
        Frame();
    }
    void Tap() {
        Press();
        Release();
    }
    InteractionUI& Gauge() { return *player->_interactionUI; }
};

TEST_F(MiniGamesTest, TheAutomaticGaugeFillsOverItsDurationAndLeavingEarlyNeverCallsBack) {
    struct Case {
        float duration;
        int framesToFull;  // at 60 a second
    };
    for (Case c : {Case{-1, 60}, Case{0.3f, 18}}) {
        SCOPED_TRACE(c.duration);
        player->StartAutoInteraction(true, {ear, &Tests::GameEar::Done}, c.duration);
        EXPECT_TRUE(Gauge().IsDisplayed());
        Frame(c.framesToFull - 2);
        EXPECT_TRUE(Heard().empty());
        Frame(3);
        EXPECT_EQ(Heard(), (std::vector<std::string>{"done"}));
        EXPECT_FALSE(Gauge().IsDisplayed()) << "hidden once full";
    }

    // Out of the bench's volume at half way: hidden, and never a callback.
    player->StartAutoInteraction(true, {ear, &Tests::GameEar::Done}, -1);
    Frame(30);
    player->StopAutoInteractionBench();
    EXPECT_FALSE(Gauge().IsDisplayed());
    Frame(120);
    EXPECT_TRUE(Heard().empty());

    // An unusable bench: the cross, which stays until he leaves.
    player->StartAutoInteraction(false, {ear, &Tests::GameEar::Done}, 0);
    Frame(120);
    EXPECT_TRUE(Gauge().IsDisplayed());
    EXPECT_FALSE(Gauge().IsFilling());
    EXPECT_TRUE(Heard().empty());
    player->StopAutoInteractionBench();
    EXPECT_FALSE(Gauge().IsDisplayed());
}

TEST_F(MiniGamesTest, ANewAutomaticGaugeKillsTheRunningOneAndAGoneCallerHearsNothing) {
    player->StartAutoInteraction(true, {ear, &Tests::GameEar::Done}, 1);
    Frame(30);
    player->StartAutoInteraction(true, {ear, &Tests::GameEar::Other}, 1);
    Frame(90);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"other"})) << "only the second bench, a full second after it";

    // The bench that started it is gone when the gauge fills.
    auto& bench = Engine::SceneObject::Create("Bench").AddComponent<Tests::GameEar>();
    int benchCalls = 0;  // counted outside the bench, which is freed before the gauge fills
    player->StartAutoInteraction(true, Engine::Callback<>(&bench, [&benchCalls] { ++benchCalls; }), 0.5f);
    bench.GetObject().Destroy();
    Frame(60);
    EXPECT_EQ(benchCalls, 0);
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(Gauge().IsDisplayed());
}

TEST_F(MiniGamesTest, RapidTapsReportEachTapUntilTheGoalAndStopListeningThen) {
    player->StartSpamTouchInteraction(nullptr, {ear, &Tests::GameEar::Tapped}, {ear, &Tests::GameEar::End});
    EXPECT_FALSE(player->IsSpamTouching()) << "refused outside the tire inflating state";

    Enter<Tests::TireInflatingState>();
    player->StartSpamTouchInteraction(nullptr, {ear, &Tests::GameEar::Tapped}, {ear, &Tests::GameEar::End});
    EXPECT_TRUE(player->_spamInteractionUI->IsDisplayed());
    for (int i = 0; i < 11; ++i) Tap();
    std::vector<std::string> expected;
    for (const char* r : {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"})
        expected.push_back(std::string("update ") + r);
    expected.push_back("end");
    EXPECT_EQ(Heard(), expected) << "the eleventh tap does nothing";
    EXPECT_FALSE(player->_spamInteractionUI->IsDisplayed());

    // Leaving the state ends the game: no more reports, and the bar goes.
    player->StartSpamTouchInteraction(nullptr, {ear, &Tests::GameEar::Tapped}, {ear, &Tests::GameEar::End});
    Tap();
    Leave();
    Frame();
    for (int i = 0; i < 10; ++i) Tap();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"update 0.1"}));
    EXPECT_FALSE(player->IsSpamTouching());
    EXPECT_FALSE(player->_spamInteractionUI->IsDisplayed());
}

struct FillTest : MiniGamesTest {
    Engine::SceneObject& laneObject = Engine::SceneObject::Create("Lane");
    FillTest() {
        player->FillingUpFailEvent.Add(ear, &Tests::GameEar::Failed);
        player->SetCurrentLane(&laneObject.AddComponent<Garage::Lane>());
        Enter<Tests::FuelState>();
        Frame();
    }
    void Start(bool withPerfectZone) {
        player->StartPressedInteraction(withPerfectZone, {ear, &Tests::GameEar::Filled});
        Frame();
    }
    /// Holds a finger down for about that many seconds of fill.
    void Hold(float seconds) {
        Press();
        Frame(static_cast<int>(seconds * 60) - 1);
    }
};

TEST_F(FillTest, ReleasingInThePerfectZoneEndsTheFillAndAnOvershootFailsOnceAndFillsToTheEnd) {
    Start(true);
    const float perfect = player->PerfectRatio();
    EXPECT_GE(perfect, 0.4f);
    EXPECT_LE(perfect, 0.8f);
    // Short of the zone, a release only pauses; holding again goes on from there.
    Hold(perfect * 5 - 0.6f);
    Release();
    Frame(60);
    EXPECT_TRUE(player->IsFilling());
    Hold(0.6f);
    Release();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"filled perfect"}));
    EXPECT_FALSE(player->IsFilling());

    // Held past the perfect point: failed once, then full at 5 s of holding.
    Start(true);
    Hold(4.9f);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"failed"}));
    Release();
    Frame(30);
    EXPECT_TRUE(Heard().empty()) << "too late for a perfect release";
    Hold(0.2f);
    Release();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"filled plain"}));
}

TEST_F(FillTest, WithoutAPerfectZoneOnlyAFullFillEndsItAndLeavingTheStateEndsItSilently) {
    player->StartPressedInteraction(false, {ear, &Tests::GameEar::Filled});
    Start(false);  // refused: one fill at a time
    Hold(2.5f);
    Release();
    Hold(2.6f);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"filled plain"})) << "once, at 5 s of holding";
    Release();

    Start(false);
    Hold(1);
    Leave();
    Frame(400);
    EXPECT_FALSE(player->IsFilling());
    EXPECT_FALSE(player->_pressedInteractionUI->IsDisplayed());
    EXPECT_TRUE(Heard().empty());
    Release();
}

struct TapTimingTest : MiniGamesTest {
    Garage::TapTimingInteractionUI* ring = nullptr;
    Engine::Event<const BriskTools::TouchInput::FingerTouch&>& touchDowns =
        BriskTools::TouchInput::TouchInputHandler::TOUCH_MANAGER().OnTouchDown;
    size_t listenersBefore = 0;

    TapTimingTest() {
        Engine::Json scene = {{"objects", {GameTests::TapRing(4)}}};
        WriteFile(content / "scenes" / "Ring.json", scene.dump());
        auto op = rt->Scenes().LoadAdditive("Ring");
        for (int i = 0; i < 3 && !op->done; ++i) Frame();
        std::vector<Garage::TapTimingInteractionUI*> rings;
        rt->Scenes().FindObjectsOfType(rings, true);
        ring = rings.at(0);
        player->_tapTimingInteractionUI = ring;
        listenersBefore = touchDowns.Count();
    }
    /// At a wheel: his state is switched and the ring started in one go.
    void StartAtWheel() {
        MachineOf(*player).EnqueueTransition<Tests::TireChangeState>();
        player->StartTapTimingInteraction({ear, &Tests::GameEar::Done}, true);
        Frame();
    }
    /// Taps once the cursor is within a couple of degrees of that angle; it
    /// turns about two degrees a frame.
    void TapAt(float degrees) {
        for (int i = 0; i < 600; ++i) {
            if (std::abs(ring->CursorDegrees() - degrees) < 2.5f) return Tap();
            Frame();
        }
        ADD_FAILURE() << "the cursor never reached " << degrees;
    }
};

TEST_F(TapTimingTest, TheCallbackComesAQuarterSecondAfterTheLastHitHoweverFastTheTaps) {
    StartAtWheel();
    EXPECT_TRUE(ring->IsDisplayed());
    EXPECT_TRUE(player->IsTapTiming()) << "still on once the switch to the wheel's state lands";
    // Four targets, at 90, 0, -90 and 180 degrees; the cursor starts at 90.
    for (float target : {90.0f, 0.0f, -90.0f}) TapAt(target);
    EXPECT_EQ(ring->TargetsRemaining(), 1);
    EXPECT_TRUE(Heard().empty());

    TapAt(176);  // the last hit, then a finger down every other frame
    ASSERT_EQ(ring->TargetsRemaining(), 0);
    int frames = 2;  // the hit's press and release
    for (bool down = true; ear->heard.empty() && frames < 60; down = !down, ++frames) down ? Press() : Release();
    EXPECT_GE(frames, 16) << "a quarter second at 60 a second, from the frame of the hit";
    EXPECT_LE(frames, 17);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"done"}));

    EXPECT_FALSE(ring->IsDisplayed());
    EXPECT_FALSE(player->IsTapTiming());
    EXPECT_EQ(touchDowns.Count(), listenersBefore) << "no longer listening to fingers";
    EXPECT_EQ(ring->Succeeded.Count(), 0u);
    for (int i = 0; i < 10; ++i) Tap();
    Frame(60);
    EXPECT_TRUE(Heard().empty()) << "once";
}

TEST_F(TapTimingTest, AMissOnlyFreezesTheCursorAndLeavingTheStateEndsTheGame) {
    StartAtWheel();
    TapAt(45);  // midway between two targets
    EXPECT_FALSE(ring->CanMove());
    const float stopped = ring->CursorDegrees();
    Tap();
    Tap();
    Frame(8);
    EXPECT_FLOAT_EQ(ring->CursorDegrees(), stopped) << "frozen for a quarter second, taps ignored";
    EXPECT_EQ(ring->TargetsRemaining(), 4);
    EXPECT_TRUE(ring->IsDisplayed());
    EXPECT_TRUE(player->IsTapTiming());
    TapAt(0);
    EXPECT_EQ(ring->TargetsRemaining(), 3) << "the game goes on after a miss";

    // He leaves the wheel's state: the ring goes, and the fingers no longer count.
    Leave();
    Frame();
    EXPECT_FALSE(player->IsTapTiming());
    EXPECT_FALSE(ring->IsDisplayed());
    EXPECT_EQ(touchDowns.Count(), listenersBefore);
    EXPECT_EQ(ring->Succeeded.Count(), 0u);
    for (int i = 0; i < 30; ++i) Tap();
    Frame(60);
    EXPECT_EQ(ring->TargetsRemaining(), 3);
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
