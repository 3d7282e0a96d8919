// The hint button: a tap tours the zones the flows wait for, in flow order,
// then the button rests for 10 s; a tap while resting does nothing.
#include "ui/screens/hints/next_step_menu.h"

#include <gtest/gtest.h>

#include "engine/input/haptics.h"
#include "tests/game/economy/ftue/ftue_fixture.h"

namespace {

// Counts each haptic, whatever its pattern.
struct CountingHaptics : Engine::HapticsOutput {
    int played = 0;
    void Play(Engine::HapticPattern) override { ++played; }
};

struct HintTest : GameTests::FtueFixture {
    CountingHaptics haptics;
    // SetOutput was given a pointer to the member above. This body runs before members are
    // destroyed, so the engine is never left with a pointer to a dead object.
    ~HintTest() override { Engine::Haptics::SetOutput(nullptr); }

    static Json Rect(const std::string& id, Json more = Json::array(), Json children = Json::array()) {
        Json components = {Component("Engine.RectTransform", {{"sizeDelta", {150, 150}}})};
        for (auto& c : more) components.push_back(c);
        return Object(id, components, std::move(children));
    }
    // Starts and ends at 0 with its peak of 1 half way, so a button scaled by it comes back to its
    // normal size.
    static Json Bump() {
        return {{"keys", {{{"time", 0}, {"value", 0}}, {{"time", 0.5}, {"value", 1}}, {{"time", 1}, {"value", 0}}}}};
    }
    /// The screen, as a template would make it, without a registry.
    static Json Screen() {
        // The icon is a child of the button. The tests read the tap feedback from the button's
        // scale and the rest from the icon's alpha.
        Json button = Rect("HintButton", {Component("Engine.Image"), Component("Engine.Button")},
                           {Rect("HintIcon", {Component("Engine.Image")})});
        Json body =
            Rect("Body",
                 {Component("Engine.CanvasGroup"),
                  Component("BriskTools.Menus.Body", {{"rectTransform", Ref("Body")}, {"canvasGroup", Ref("Body")}})},
                 {button});
        return Object("NextStepMenu",
                      {Component("Engine.Canvas"), Component("Menus.NextStepMenu", {{"basics", {{"Body", Ref("Body")}}},
                                                                                    {"_button", Ref("HintButton")},
                                                                                    {"_clickCurve", Bump()},
                                                                                    {"_icon", Ref("HintIcon")}})},
                      {body});
    }
    /// A world at level 10, where the world shows the hint.
    void LoadWithHint(std::vector<Json> zones, std::vector<Json> flows, int level = 10) {
        // The save must be on disk before LoadWorld, which starts the world from it.
        WriteFile(data / "world.save", R"({"IsUnlocked": true, "CurrentLevel": )" + std::to_string(level) + "}");
        LoadWorld(std::move(zones), std::move(flows), {Screen()});
        Seconds(1);
        // Set only after the world has run for a second, so haptics from loading are not counted
        // and each test starts from 0.
        Engine::Haptics::SetOutput(&haptics);
    }
    Menus::NextStepMenu& Hint() { return Find<Menus::NextStepMenu>("NextStepMenu"); }
    float IconAlpha() { return Find<Engine::Image>("HintIcon").GetColor().a; }
    float ButtonScale() { return Find<Engine::Transform>("HintButton").LocalScale().x; }
    // The zones in the tour test are seen at x 10, 20, 30 and 40, so the x of a camera's rig tells
    // which zone it is visiting.
    float RigX(const std::string& cam) { return Find<Engine::Transform>(cam + "Rig").Position().x; }
};

TEST_F(HintTest, TheWorldShowsTheHintFromLevelTen) {
    LoadWithHint({Zone("A", 10)}, {Flow("W_", {StepOf({Cond("A", 2)})})}, 9);
    EXPECT_FALSE(Hint().IsShownOrAlmost());
    // The save starts at level 9, so this single step reaches the limit while the world is
    // running, without a reload.
    ZoneNamed("A").LevelUp(false);  // the world's tenth level
    Seconds(1);
    EXPECT_TRUE(Hint().IsShownOrAlmost());
    EXPECT_TRUE(Hint().IsActiveAndEnabled());
}

TEST_F(HintTest, WithNothingToShowATapGivesOneHapticMovesNoCameraAndRestsTenSeconds) {
    // The station is closed, so its flow has nothing to show.
    LoadWithHint({Zone("A", 10)}, {Flow("W_", {StepOf({Cond("A", 1)})})});
    ASSERT_TRUE(Hint().IsActiveAndEnabled()) << "shown at level 10";
    // One haptic answers the tap itself. A tap that starts a tour plays a second one, as the tour
    // test below shows.
    Hint().OnClick();
    EXPECT_EQ(haptics.played, 1);
    EXPECT_EQ(Cams().QueuedCount(), 0u);
    // Half alpha marks the resting button. It is back at 1 once the rest is over.
    EXPECT_FLOAT_EQ(IconAlpha(), 0.5f);
    Seconds(0.1f);
    EXPECT_GT(ButtonScale(), 1.01f) << "the tap feedback plays";

    // Now the flow has a zone to show, so the silence of the next tap can only come from the rest.
    OpenStation();
    Seconds(1);
    Hint().OnClick();  // resting: nothing at all
    EXPECT_EQ(haptics.played, 1);
    EXPECT_EQ(Cams().QueuedCount(), 0u);
    // 1.1 s after the first tap its feedback has run out, and the refused tap has not started
    // another.
    EXPECT_FLOAT_EQ(ButtonScale(), 1);

    // 0.1 + 1 + 9 s makes 10.1 s since the first tap, just past the 10 s rest. The refused tap in
    // between has not prolonged it.
    Seconds(9);
    EXPECT_TRUE(Hint().CanShowNextSteps());
    EXPECT_FLOAT_EQ(IconAlpha(), 1);

    // A rest cut short by hiding the screen ends when it is shown again.
    Hint().OnClick();
    // No time passes between these calls, so it is the switching off and on that ends the rest and
    // restores the icon, not the clock.
    Hint().GetObject().SetActive(false);
    Hint().GetObject().SetActive(true);
    EXPECT_TRUE(Hint().CanShowNextSteps());
    EXPECT_FLOAT_EQ(IconAlpha(), 1);
}

TEST_F(HintTest, TwoFlowsZonesAreVisitedInFlowOrderThenZoneOrderWithASecondHaptic) {
    LoadWithHint(
        {Zone("A", 10), Zone("B", 20), Zone("C", 30), Zone("D", 40)},
        {Flow("One_", {StepOf({Cond("A", 1), Cond("B", 1)})}), Flow("Two_", {StepOf({Cond("C", 1), Cond("D", 1)})})});
    OpenStation();
    Hint().OnClick();
    EXPECT_EQ(haptics.played, 2);
    // All four visits are queued by the tap itself, before a frame is played.
    EXPECT_EQ(Cams().QueuedCount(), 4u);
    std::vector<float> visits;
    float a = RigX("camA"), b = RigX("camB");
    // Stops at the fourth visit. The limit of 1200 frames keeps a tour that stalls from looping
    // for ever.
    for (int i = 0; i < 60 * 20 && visits.size() < 4; ++i) {
        Frame();
        // Either camera may make the next visit, so both are watched. The assignment inside
        // push_back keeps the new x as the last known one, so a move is noted once.
        if (RigX("camA") != a) visits.push_back(a = RigX("camA"));
        if (RigX("camB") != b) visits.push_back(b = RigX("camB"));
    }
    // The match is exact, so it also shows that a rig jumps to its zone: one that slid there would
    // have added values in between.
    EXPECT_EQ(visits, (std::vector<float>{10, 20, 30, 40}));
}

}  // namespace
