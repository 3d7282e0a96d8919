// The console's debug aids: the hand that follows the finger, the demo
// components and their console marks, the children snapshot and the
// detector zone.
#include <gtest/gtest.h>

#include "debug/detector.h"
#include "debug/dummy.h"
#include "debug/save_children_state.h"
#include "debug/ua_hand.h"
#include "debug/vesper.h"
#include "engine/canvas/canvas.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "tests/game/game_fixture.h"
#include "toolkit/input/mobile/mobile_inputs.h"

namespace {

using BriskTools::Vesper::Dummy;
using BriskTools::Vesper::Dummy2;
using BriskTools::Vesper::SaveChildrenState;
using BriskTools::Vesper::UAHand;
using BriskTools::Vesper::Vesper;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Pastoria::Detector;

// Each test starts from a restarted game and builds its own objects. DetectorTest below extends
// this fixture with physics visitors.
struct DebugAids : GameTests::GameFixture {
    void SetUp() override { Restart(); }

    static SceneObject& UiObject(const char* name, Engine::Transform* parent) {
        SceneObject& o = SceneObject::Create(name, parent);
        o.AddComponent<Engine::RectTransform>();
        return o;
    }

    /// A hand on an overlay canvas with three pictures, each at its own offset.
    UAHand& MakeHand() {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        SceneObject& root = UiObject("UAHand", &canvas.GetTransform());
        SceneObject& picture = UiObject("Hand", &root.GetTransform());
        SceneObject& circle = UiObject("Circle", &root.GetTransform());
        UAHand& hand = root.AddComponent<UAHand>();
        hand.self = root.GetComponent<Engine::RectTransform>();
        hand.handRT = picture.GetComponent<Engine::RectTransform>();
        hand.handImage = &picture.AddComponent<Engine::Image>();
        hand.circleRT = circle.GetComponent<Engine::RectTransform>();
        Engine::Texture& texture = Engine::Texture::Create(2, 2, Engine::Color::White());
        // Picture i is named "Hand" plus i and sits at (10 * i, -5), so picture 2 belongs at (20,
        // -5). With distinct offsets the tests can tell that picture and position changed
        // together.
        for (int i = 0; i < 3; ++i)
            hand.assets.push_back(
                {Engine::Ref<Engine::Sprite>(&Engine::Sprite::Create(&texture, "Hand" + std::to_string(i))),
                 Vector2(10.0f * static_cast<float>(i), -5)});
        return hand;
    }
    // Name of the sprite on show, or empty text when the image has none, so that a cleared picture
    // can be compared too.
    static std::string Picture(const UAHand& hand) {
        Engine::Sprite* s = hand.handImage->GetSprite();
        return s ? s->Name() : "";
    }
    static Engine::InputSystem& Input() { return Engine::InputSystem::Get(); }
};

// ---- UAHand ----------------------------------------------------------------------

TEST_F(DebugAids, HandPicturesWrapBothWaysAndAnIndexOutOfRangeReappliesTheCurrentOne) {
    UAHand& hand = MakeHand();
    hand.Hand(2);
    EXPECT_EQ(Picture(hand), "Hand2");
    EXPECT_EQ(hand.handRT->GetTransform().LocalPosition(), Vector3(20, -5, 0));
    // From the last index, 2, the next one is 0, and going back from 0 gives 2 again.
    hand.Next();
    EXPECT_EQ(hand.Index(), 0);
    EXPECT_EQ(Picture(hand), "Hand0");
    hand.Previous();
    EXPECT_EQ(hand.Index(), 2);
    EXPECT_EQ(Picture(hand), "Hand2");

    // Picture and position are spoiled first. Otherwise the checks below would also pass if a call
    // with a bad index did nothing, whereas it has to put picture 2 and its offset back.
    hand.handImage->SetSprite(nullptr);
    hand.handRT->GetTransform().SetLocalPosition(Vector3(0));
    for (int outside : {-1, 3}) {
        hand.Hand(outside);
        EXPECT_EQ(hand.Index(), 2);
        EXPECT_EQ(Picture(hand), "Hand2");
        EXPECT_EQ(hand.handRT->GetTransform().LocalPosition(), Vector3(20, -5, 0));
    }
}

TEST_F(DebugAids, ATouchMovesTheHandAtOnceUnscaledThenHeldFramesScaleItAndFollowAtTheSamePaceAtAnyTimeScale) {
    for (float timeScale : {1.0f, 0.25f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        // Every turn of the loop needs a new scene, since the last one left a hand that had been
        // moved and scaled.
        Restart();
        UAHand& hand = MakeHand();
        Engine::Transform& root = hand.self->GetTransform();
        // Played before the touch and at normal speed, so the hand has started by the time the
        // clock is slowed or stopped.
        Frame();
        Engine::Time::SetScale(timeScale);

        Input().PointerDown(0, Vector2(100, 200));
        Frame();
        EXPECT_EQ(root.Position(), Vector3(100, 200, 0));
        EXPECT_EQ(root.LocalScale(), Vector3(1));  // no scaling on the frame of the touch

        // While held, the hand covers speed times the unscaled frame time of the remaining gap.
        // With 300 to go and 10 / 60 that is 50, so x becomes 150, the same at scale 1, 0.25 and
        // 0.
        Input().PointerMove(0, Vector2(400, 200));
        Frame();
        // A tenth of the gap per 1/60 s at speed 10, whatever the game's clock does.
        EXPECT_NEAR(root.Position().x, 100 + 300 * (10.0f / 60.0f), 0.01f);
        EXPECT_EQ(root.LocalScale(), Vector3(5));
        // A held hand is also moved to the end of its parent's children, so its sibling index is
        // the child count minus one.
        EXPECT_EQ(root.SiblingIndex(), static_cast<int>(root.Parent()->ChildCount()) - 1);

        Input().PointerUp(0, Vector2(400, 200));
        // Lets the release take effect before x is recorded; the following frames must then leave
        // it exactly equal.
        Frame(3);
        float x = root.Position().x;
        Frame(3);
        EXPECT_EQ(root.Position().x, x);  // a lifted finger leaves the hand where it is
        Engine::Time::SetScale(1);
    }
}

TEST_F(DebugAids, AnInactiveHandStillAdvancesTheTouchPollButDoesNotMove) {
    UAHand& hand = MakeHand();
    hand.active = false;
    // Setting the flag alone applies nothing. The console runs OnActiveChange as the field's
    // command after an edit, so the test has to call it by hand; the same goes for circle and
    // OnCircleChange.
    hand.OnActiveChange();
    Frame();
    Vector3 before = hand.self->GetTransform().Position();
    Input().PointerDown(0, Vector2(50, 60));
    Frame();
    // Other widgets, such as the colour picker, depend on this poll, so switching the hand off
    // must not stop it.
    EXPECT_TRUE(BriskTools::MobileInputs::MobileInputs::Get().down);
    EXPECT_EQ(hand.self->GetTransform().Position(), before);

    hand.circle = false;
    hand.OnCircleChange();
    EXPECT_FALSE(hand.circleRT->GetObject().ActiveSelf());
    hand.active = true;
    // Chosen so that the reset shows: without it, picture 0 could simply be left over from the
    // start.
    hand.Hand(2);
    hand.OnActiveChange();  // turned back on: the first picture
    EXPECT_EQ(Picture(hand), "Hand0");
}

// ---- Console marks of the hand and the demo components ----------------------------

TEST_F(DebugAids, TheHandAndTheDemoComponentsRegisterWithTheirConsoleMarks) {
    SceneObject& o = SceneObject::Create("Demo");
    UAHand& hand = o.AddComponent<UAHand>();
    Dummy& dummy = o.AddComponent<Dummy>();
    Dummy2& dummy2 = o.AddComponent<Dummy2>();
    // The hand and Dummy register as they are created, Dummy2 a frame later. That fixes the order
    // hand, dummy, dummy2 that the rest of the test indexes by.
    ASSERT_EQ(Vesper::Components().size(), 2u);  // Dummy2 waits for its start
    Frame();
    ASSERT_EQ(Vesper::Components().size(), 3u);
    // Scan turns the registered components into one Minion each, in the same order, collecting
    // their marked fields and methods.
    Vesper::Scan(Vesper::Components());
    ASSERT_EQ(Vesper::Minions().size(), 3u);

    // Writes each member as its name and its mark, fields before methods and methods with (), so a
    // whole component can be compared as one list, order included.
    auto listing = [](const Vesper::Minion& m) {
        std::vector<std::string> out;
        for (auto& f : m.fields) out.push_back(f.field + " " + f.attribute.Mark());
        for (auto& r : m.methods) out.push_back(r.info->name + "() " + r.attribute.Mark());
        return out;
    };
    const Engine::Component* expectedOrder[] = {&hand, &dummy, &dummy2};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Vesper::Minions()[i].component.component.Get(), expectedOrder[i]);
    EXPECT_EQ(listing(Vesper::Minions()[0]),
              (std::vector<std::string>{"active Vesper.Command:OnActiveChange", "circle Vesper.Command:OnCircleChange",
                                        "speed Vesper.Command.RangeFloat:0,25", "size Vesper.Command.RangeFloat:2,10",
                                        "Previous() Vesper.Command", "Next() Vesper.Command"}));
    // LogMessage, Restart and Log all carry this same text, which is why it is shared between
    // three entries of the expected list.
    const std::string restart = "Vesper.Command:Allow you to restart the game";
    const std::string teleport = "Vesper.Command:Teleport player on grid";
    EXPECT_EQ(listing(Vesper::Minions()[1]),
              (std::vector<std::string>{
                  "dead Vesper.Command", "index Vesper.Command.RangeInt:-10,10", "health Vesper.Command.StepFloat:1",
                  "message Vesper.Command", "animal Vesper.Command:LogTime",
                  "LogTime() Vesper.Command:Log the current Time.time", "LogMessage() " + restart,
                  "Restart() " + restart, "Log() " + restart, "GoTo() Vesper.Command", "TeleportCoord() " + teleport,
                  "TeleportPos() " + teleport, "LogAnimal() Vesper.Command"}));
    EXPECT_EQ(listing(Vesper::Minions()[2]),
              (std::vector<std::string>{"euh Vesper.Command", "coord Vesper.Command", "pos Vesper.Command",
                                        "color Vesper.Command:Test"}));
    // The console calls a method of two arguments by their names.
    const Engine::MethodInfo& logMessage = *Vesper::Minions()[1].methods[1].info;
    ASSERT_EQ(logMessage.parameters.size(), 2u);
    EXPECT_EQ(logMessage.parameters[0].name, "message");
    EXPECT_EQ(logMessage.parameters[1].name, "capslock");
    // The arguments go in as an array in the order of the parameters: "go" as message and true as
    // capslock, which gives the line "GO True".
    EXPECT_TRUE(logMessage.invokeWith(static_cast<Engine::Entity*>(&dummy), Engine::Json::array({"go", true})));
    EXPECT_TRUE(Logged("GO True"));
}

TEST_F(DebugAids, DemoCommandsWriteTheirLines) {
    SceneObject& o = SceneObject::Create("Demo");
    Dummy& dummy = o.AddComponent<Dummy>();
    Dummy2& dummy2 = o.AddComponent<Dummy2>();
    // Gives Dummy2 time to start and moves the clock on, so the time that LogTime writes is not
    // simply zero.
    Frame(30);
    struct Case {
        std::function<void()> call;
        Engine::LogLevel level;
        std::string line;
    };
    // Set before the table runs, as Test writes whatever colour the field holds at that moment,
    // with three decimals per channel.
    dummy2.color = Engine::Color{1, 0.5f, 0, 1};
    // The text expected from LogTime is worked out while this table is built. It still matches at
    // the call because no frame is played in between; a Frame inside the loop would break that
    // row.
    const Case cases[] = {
        {[&] { dummy.LogMessage("Hello there", false); }, Engine::LogLevel::Info, "Hello there False"},
        {[&] { dummy.LogMessage("Hello there", true); }, Engine::LogLevel::Info, "HELLO THERE True"},
        {[&] { dummy.Restart(); }, Engine::LogLevel::Info, "Restart()"},
        {[&] { dummy.Log(BriskTools::Vesper::LogType::Error); }, Engine::LogLevel::Error, "Error something..."},
        {[&] { dummy.Log(BriskTools::Vesper::LogType::Warning); }, Engine::LogLevel::Warning, "Warning something..."},
        {[&] { dummy.Log(BriskTools::Vesper::LogType::Log); }, Engine::LogLevel::Info, "Logging something..."},
        {[&] { dummy.GoTo(-3); }, Engine::LogLevel::Info, "Going to level -3"},
        {[&] { dummy.TeleportCoord(Vector2(1.5f, -2)); }, Engine::LogLevel::Info, "Teleport player at (1.50, -2.00)"},
        {[&] { dummy.TeleportPos(Vector3(1, 2, 3)); }, Engine::LogLevel::Info, "Teleport player at (1.00, 2.00, 3.00)"},
        {[&] { dummy.LogAnimal(Dummy::Animal::HORSE); }, Engine::LogLevel::Info, "HORSE"},
        {[&] { dummy.LogTime(); }, Engine::LogLevel::Info, Engine::Text::Of(Engine::Time::Now())},
        {[&] { dummy2.Test(); }, Engine::LogLevel::Info, "RGBA(1.000, 0.500, 0.000, 1.000)"},
    };
    for (const Case& c : cases) {
        // Cleared before each call, so a size of 1 proves that the command wrote one line and no
        // more.
        log.clear();
        c.call();
        ASSERT_EQ(log.size(), 1u) << c.line;
        EXPECT_EQ(log[0].first, c.level) << c.line;
        EXPECT_EQ(log[0].second, c.line);
    }
    log.clear();
    // These two kinds have no line of their own, so Log stays silent for them.
    dummy.Log(BriskTools::Vesper::LogType::Assert);
    dummy.Log(BriskTools::Vesper::LogType::Exception);
    EXPECT_TRUE(log.empty());
}

// ---- SaveChildrenState -----------------------------------------------------------

TEST_F(DebugAids, ChildrenSnapshotsRestoreEachListsPoseAndActiveFlag) {
    SceneObject& parent = SceneObject::Create("Props");
    auto& state = parent.AddComponent<SaveChildrenState>();
    SceneObject& a = SceneObject::Create("A", &parent.GetTransform());
    SceneObject& b = SceneObject::Create("B", &parent.GetTransform());
    // If it were counted, the snapshot checked below would hold three entries instead of two.
    SceneObject::Create("Grandchild", &a.GetTransform());  // only direct children count
    a.GetTransform().SetLocalPosition(Vector3(1, 2, 3));
    a.GetTransform().SetLocalScale(Vector3(2));
    b.SetActive(false);
    // The first snapshot has A at (1, 2, 3), unrotated and at scale 2, with B off. The second,
    // taken after the changes, has A at (5, 0, 0), turned by 90 degrees, with B on. The two are
    // kept apart, so taking one must not alter the other.
    state.SaveForGame();
    a.GetTransform().SetLocalPosition(Vector3(5, 0, 0));
    a.GetTransform().SetLocalEulerAngles(Vector3(0, 90, 0));
    b.SetActive(true);
    state.SaveForBaking();

    state.ApplyStateForGame();
    ASSERT_EQ(state.GameChildrenData().size(), 2u);
    EXPECT_EQ(state.GameChildrenData()[0].Child.Get(), &a);
    EXPECT_EQ(a.GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(a.GetTransform().LocalScale(), Vector3(2));
    // Rotations are compared as angles with a tolerance, since the trip through a quaternion need
    // not give back exact numbers.
    EXPECT_NEAR(Engine::Maths::ToEuler(a.GetTransform().LocalRotation()).y, 0, 1e-3f);
    EXPECT_FALSE(b.ActiveSelf());

    state.ApplyStateForBaking();
    EXPECT_EQ(a.GetTransform().LocalPosition(), Vector3(5, 0, 0));
    EXPECT_NEAR(Engine::Maths::ToEuler(a.GetTransform().LocalRotation()).y, 90, 1e-3f);
    EXPECT_TRUE(b.ActiveSelf());

    b.Destroy();
    // The frame lets the destruction finish. The snapshot still has an entry for B, whose
    // reference no longer leads to an object, and restoring must pass over it and go on to treat
    // A.
    Frame();
    state.ApplyStateForGame();  // a child removed since the snapshot is skipped
    EXPECT_EQ(a.GetTransform().LocalPosition(), Vector3(1, 2, 3));
}

// ---- Detector --------------------------------------------------------------------

struct DetectorTest : DebugAids {
    // Counts what the detector reports, with each progress value kept in order. The listeners hold
    // it by reference, so it has to stay alive for as long as the test steps the scene.
    struct Heard {
        int enters = 0, stays = 0, exits = 0, completes = 0;
        std::vector<float> progress;
    };

    /// A 2-unit box detector at the origin, listened to.
    Detector& MakeDetector(Heard& heard) {
        SceneObject& o = SceneObject::Create("Detector");
        // The box reaches 1 unit from the origin on each axis, so a visitor of radius 0.2 is well
        // inside at 0 or at 0.5 and far outside at 10.
        o.AddComponent<Engine::BoxCollider>().SetSize(Vector3(2));
        Detector& d = o.AddComponent<Detector>();
        d.OnDetectorEnterEvent.Add(&d, [&heard](SceneObject&) { ++heard.enters; });
        d.OnDetectorStayBoundEvent.Add(&d, [&heard] { ++heard.stays; });
        d.OnDetectorExitEvent.Add(&d, [&heard](SceneObject&) { ++heard.exits; });
        d.OnDetectorCompleteEvent.Add(&d, [&heard](SceneObject&) { ++heard.completes; });
        d.OnDetectorProgressEvent.Add(&d, [&heard](SceneObject&, float p) { heard.progress.push_back(p); });
        return d;
    }
    /// A small ball, 10 units away until moved in.
    static SceneObject& MakeVisitor(const char* name, const char* tag, int layer = 0) {
        SceneObject& o = SceneObject::Create(name);
        o.SetTag(tag);
        o.SetLayer(layer);
        o.GetTransform().SetPosition(Vector3(10, 0, 0));
        o.AddComponent<Engine::SphereCollider>().SetRadius(0.2f);
        return o;
    }
    /// Frames of 1/50 s, one physics step each.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt->Frame(0.02);
    }
};

TEST_F(DetectorTest, AStayCompletesOnTheFirstStayAfterTheStayTimeAndStaysAreSkippedOnceComplete) {
    Heard heard;
    Detector& d = MakeDetector(heard);
    d._detectingMode = Detector::DetectingMode::Tag;
    // At 0.02 per step the progress is the timer divided by 0.05: 0, 0.4, 0.8, and then 0.06 /
    // 0.05 = 1.2, which is reported as 1.
    d._timeToDetectorComplete = 0.05f;
    // MakeDetector does not touch the trigger flag, so the detector has to set it on its own
    // collider.
    EXPECT_TRUE(d.GetComponent<Engine::Collider>()->IsTrigger());
    SceneObject& player = MakeVisitor("Player", "Player");
    Steps(2);
    player.GetTransform().SetPosition(Vector3(0));
    // Far more steps than the four stays it takes to complete, so stays that went on afterwards
    // would show in the counts.
    Steps(12);
    EXPECT_EQ(heard.enters, 1);
    EXPECT_EQ(heard.completes, 1);
    EXPECT_TRUE(d.isComplete());
    // Timer 0, 0.02, 0.04 and 0.06 at the stays: the fourth is past 0.05.
    ASSERT_EQ(heard.progress.size(), 4u);
    EXPECT_FLOAT_EQ(heard.progress[0], 0);
    EXPECT_NEAR(heard.progress[1], 0.4f, 1e-4f);
    EXPECT_NEAR(heard.progress[2], 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(heard.progress[3], 1);
    EXPECT_EQ(heard.stays, 4);

    // Leaving ends the completed state as well, which makes the detector ready for another visit.
    player.GetTransform().SetPosition(Vector3(10, 0, 0));
    Steps(2);
    EXPECT_EQ(heard.exits, 1);
    EXPECT_FALSE(d.isComplete());
    EXPECT_EQ(d.Count(), 0);
}

TEST_F(DetectorTest, WithoutTheTimerEnteringCompletesAtOnceAndStaysStop) {
    Heard heard;
    Detector& d = MakeDetector(heard);
    d.useTimer = false;
    // The mask has one bit per layer, here the bit of layer 3. The car on layer 5 is not on it; no
    // mode is set in this test, so it is the layer and not the tag that decides.
    d._detectorLayerMask = 1u << 3;
    SceneObject& other = MakeVisitor("Car", "Untagged", 5);
    SceneObject& player = MakeVisitor("Player", "Untagged", 3);
    Steps(1);
    // The car is tried alone first, so an enter counted at this point could come from nothing
    // else.
    other.GetTransform().SetPosition(Vector3(0));
    Steps(3);
    EXPECT_EQ(heard.enters, 0);  // not on the mask
    player.GetTransform().SetPosition(Vector3(0));
    Steps(1);
    EXPECT_EQ(heard.enters, 1);
    EXPECT_EQ(heard.completes, 1);
    EXPECT_TRUE(d.isComplete());
    // Recorded at completion and compared after five more steps with the player still inside.
    // Progress is reported for the timer, so without one the list stays empty.
    int staysAtCompletion = heard.stays;
    Steps(5);
    EXPECT_EQ(heard.stays, staysAtCompletion);
    EXPECT_TRUE(heard.progress.empty());
}

TEST_F(DetectorTest, ARefusingValidatorHidesTheObjectFromEnterStayAndExit) {
    Heard heard;
    Detector& d = MakeDetector(heard);
    d._detectingMode = Detector::DetectingMode::Tag;
    SceneObject& ghost = MakeVisitor("Ghost", "Player");
    SceneObject& player = MakeVisitor("Player", "Player");
    // The ghost has the right tag and is refused by the validator alone, which compares addresses
    // and returns false for this one object.
    d.SetValidateDetectorEnterer(&d, [&ghost](SceneObject& o) { return &o != &ghost; });
    Steps(1);
    ghost.GetTransform().SetPosition(Vector3(0));
    Steps(4);
    ghost.GetTransform().SetPosition(Vector3(10, 0, 0));
    Steps(2);
    // None of the counts can be negative, so a sum of zero means that each of them is zero.
    EXPECT_EQ(heard.enters + heard.stays + heard.exits, 0);
    EXPECT_EQ(d.Count(), 0);

    // Shows that the validator refuses one object and has not shut the detector down for others.
    player.GetTransform().SetPosition(Vector3(0));
    Steps(2);
    EXPECT_EQ(heard.enters, 1);
    EXPECT_GT(heard.stays, 0);
}

TEST_F(DetectorTest, WaitTilEmptyKeepsItCompleteUntilTheLastRecognisedObjectLeaves) {
    Heard heard;
    Detector& d = MakeDetector(heard);
    d._detectingMode = Detector::DetectingMode::Tag;
    d.useTimer = false;
    d.waitTilEmpty = true;
    SceneObject& a = MakeVisitor("A", "Player");
    SceneObject& b = MakeVisitor("B", "Player");
    Steps(1);
    // At 0.5 either side of the centre both balls lie inside the box without touching each other.
    a.GetTransform().SetPosition(Vector3(0.5f, 0, 0));
    b.GetTransform().SetPosition(Vector3(-0.5f, 0, 0));
    Steps(2);
    EXPECT_EQ(d.Count(), 2);
    // One of the two leaves, so the count drops to 1, but with waitTilEmpty the completed state
    // holds until the count reaches 0.
    a.GetTransform().SetPosition(Vector3(10, 0, 0));
    Steps(2);
    EXPECT_EQ(d.Count(), 1);
    EXPECT_TRUE(d.isComplete());
    b.GetTransform().SetPosition(Vector3(10, 0, 0));
    Steps(2);
    EXPECT_EQ(d.Count(), 0);
    EXPECT_FALSE(d.isComplete());

    int activations = 0;
    // The listener is added only now, so the count covers just the one Activate below. Activate
    // switches the object back on, tells its listeners once and leaves the detector not complete.
    d.OnDetectorActivateEvent.Add(&d, [&activations] { ++activations; });
    d.Deactivate();
    EXPECT_FALSE(d.GetObject().ActiveSelf());
    d.Activate();
    EXPECT_TRUE(d.GetObject().ActiveSelf());
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(d.isComplete());
}

}  // namespace
