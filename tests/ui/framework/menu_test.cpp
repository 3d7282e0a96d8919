// Screens: the five-state life cycle, the input block while transitions run,
// interruptions, and the registry that makes screens from templates.
#include <gtest/gtest.h>

#include "engine/canvas/graphic.h"
#include "tests/ui/framework/screens_fixture.h"
#include "ui/framework/masks_utility.h"

using namespace UiTests;
using BriskTools::Menus::Action;
using BriskTools::Menus::MasksUtility;
using States = Menu::States;

namespace {
using Screens = ScreensFixture;
}

// Drives probe screens through show and hide and checks their state, alpha, input blocks and
// logged callbacks. Boot builds the registry and its content, Instance makes a screen from its
// template in the Hidden state, and Show or Hide starts a transition that Seconds then runs. With
// the default transitions 0.1 s stops part way and 0.3 s runs past the end, so the tests use these
// two waits to interrupt a transition or to let it finish. A screen that runs a transition holds
// one block by default, and the Blocker is on while the count is above zero.
TEST_F(Screens, ShowThenHideBlocksInputExactlyWhileEachTransitionRuns) {
    Boot();
    ProbeA* a = ProbeA::Instance();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->State(), States::Hidden);
    EXPECT_FALSE(a->GetObject().ActiveSelf());
    EXPECT_FALSE(BlockerOn());

    a->Show();
    EXPECT_EQ(a->State(), States::Show);
    EXPECT_TRUE(a->GetObject().ActiveSelf());
    EXPECT_EQ(Blocks(), 1);
    EXPECT_TRUE(BlockerOn());
    Seconds(0.1f);
    EXPECT_GT(Alpha(*a), 0.1f);
    EXPECT_LT(Alpha(*a), 0.9f);
    Seconds(0.2f);
    EXPECT_EQ(a->State(), States::Shown);
    EXPECT_EQ(Alpha(*a), 1.0f);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_FALSE(BlockerOn());

    a->Hide();
    EXPECT_EQ(a->State(), States::Hide);
    EXPECT_EQ(Blocks(), 1);
    Seconds(0.3f);
    EXPECT_EQ(a->State(), States::Hidden);
    EXPECT_FALSE(a->GetObject().ActiveSelf());
    EXPECT_EQ(Alpha(*a), 1.0f) << "a hidden screen is put back in its out transition's start pose";
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ProbeA.OnShowStart", "ProbeA.OnShowEnd", "ProbeA.OnHideStart",
                                                 "ProbeA.OnHideEnd"}));
}

TEST_F(Screens, AHideDuringAShowOrAShowDuringAHideTakesOverAndLeavesNoBlock) {
    Boot();
    ProbeA* a = ProbeA::Instance();
    a->Show();
    Seconds(0.1f);
    // The count stays at 1 and does not reach 2: the show's block is released and the hide takes
    // its own.
    a->Hide();
    EXPECT_EQ(Blocks(), 1) << "the stopped show gave its block back";
    Seconds(0.3f);
    EXPECT_EQ(a->State(), States::Hidden);
    EXPECT_FALSE(a->GetObject().ActiveSelf());
    EXPECT_EQ(Blocks(), 0);
    EXPECT_FALSE(BlockerOn());
    // A show that was cut short does not report its end, so code that waits for OnShowEnd is not
    // called for it.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "ProbeA.OnShowEnd"), 0);

    // Empties the log, so that the count at the end covers just the second half of the test.
    Calls().clear();
    a->Show();
    Seconds(0.3f);
    a->Hide();
    Seconds(0.1f);
    a->Show();
    EXPECT_EQ(Blocks(), 1);
    Seconds(0.3f);
    EXPECT_EQ(a->State(), States::Shown);
    EXPECT_TRUE(a->GetObject().ActiveSelf());
    EXPECT_EQ(Alpha(*a), 1.0f);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "ProbeA.OnHideEnd"), 0);
}

TEST_F(Screens, ImmediateShowAndHideStopTheScreensOwnTransitionAndReleaseOnlyItsBlock) {
    Boot();
    ProbeA* a = ProbeA::Instance();
    ProbeB* b = ProbeB::Instance();

    // A hide still running must not switch the screen off after it is shown.
    a->Show();
    Seconds(0.3f);
    a->Hide();
    Seconds(0.1f);
    a->ShowImmediately();
    EXPECT_EQ(Blocks(), 0);
    // Waits past the moment when the stopped hide would have ended and switched the screen off.
    Seconds(0.5f);
    EXPECT_EQ(a->State(), States::Shown);
    EXPECT_TRUE(a->GetObject().ActiveSelf());
    EXPECT_EQ(Alpha(*a), 1.0f) << "shown and visible, not left half faded";

    // B's block belongs to B: hiding A at once leaves it alone, and the
    // input stays blocked until B's own show ends.
    b->Show();
    a->HideImmediately();
    // The second call finds A already hidden and must not release anything; a release here would
    // take B's block and let input through during B's show.
    a->HideImmediately();
    EXPECT_EQ(a->State(), States::Hidden);
    EXPECT_EQ(Blocks(), 1);
    EXPECT_TRUE(BlockerOn());
    Seconds(0.3f);
    EXPECT_EQ(b->State(), States::Shown);
    EXPECT_EQ(Blocks(), 0);

    // A show still running is stopped by an immediate hide, with its block.
    a->Show();
    a->HideImmediately();
    EXPECT_EQ(Blocks(), 0);
    EXPECT_FALSE(BlockerOn());
    Seconds(0.5f);
    EXPECT_EQ(a->State(), States::Hidden);
    EXPECT_FALSE(a->GetObject().ActiveSelf());
}

TEST_F(Screens, AStoppedTransitionLeavesTheBodyAtRestWhateverEachTransitionAnimates) {
    // B fades in and shrinks out: each leaves alone what the other animates.
    Asset("ShrinkOut", "Scale", R"({"_duration": 0.25, "_from": [1, 1, 1], "_to": [0, 0, 0]})");
    // Gives ProbeB an out transition of its own before Boot, while its way in remains the
    // registry's default fade.
    Screen("ProbeB", R"(, "TransitionOut": {"$asset": "ShrinkOut"})");
    Boot();
    ProbeB* b = ProbeB::Instance();
    // Reads the scale anew on each call. The x axis is enough, because the asset shrinks the three
    // axes alike.
    auto scale = [&] { return b->BodyRect()->GetTransform().LocalScale().x; };

    b->Show();
    Seconds(0.1f);
    // Makes sure the fade really is part way; otherwise the checks that follow would pass without
    // testing anything.
    ASSERT_LT(Alpha(*b), 0.9f);
    b->HideImmediately();
    // There is no wait between the two calls, so the alpha must already be right when they return
    // and cannot come from a later frame.
    b->ShowImmediately();
    EXPECT_EQ(Alpha(*b), 1.0f) << "not left part faded by the stopped show";
    EXPECT_EQ(scale(), 1.0f);

    b->Hide();
    Seconds(0.1f);
    ASSERT_LT(scale(), 0.9f);
    b->ShowImmediately();
    EXPECT_EQ(scale(), 1.0f) << "not left part shrunk by the stopped hide";
    EXPECT_EQ(Alpha(*b), 1.0f);
    Seconds(0.5f);
    EXPECT_EQ(b->State(), States::Shown);
    EXPECT_EQ(Blocks(), 0);

    // The same when a hide takes over from a show that is half way.
    b->HideImmediately();
    b->Show();
    Seconds(0.1f);
    b->Hide();
    // Nothing in the shrink writes the alpha, so a fade that stopped without restoring it would
    // leave the body faint for the whole hide.
    EXPECT_EQ(Alpha(*b), 1.0f) << "the shrink does not fade, so the fade gave back its alpha";
    Seconds(0.5f);
    EXPECT_EQ(b->State(), States::Hidden);
    b->ShowImmediately();
    EXPECT_EQ(Alpha(*b), 1.0f);
    EXPECT_EQ(scale(), 1.0f);
}

TEST_F(Screens, ScreensWithoutTransitionsShowAndHideAtOnceAndTakeNoBlock) {
    // The empty settings leave the registry without default transitions, so Show and Hide finish
    // inside the call.
    Boot("");
    ProbeA* a = ProbeA::Instance();
    a->Show();
    EXPECT_EQ(a->State(), States::Shown);
    EXPECT_EQ(Blocks(), 0);
    a->Show();  // already shown: nothing at all
    a->Hide();
    EXPECT_EQ(a->State(), States::Hidden);
    EXPECT_EQ(Blocks(), 0);
    // Four entries for three calls that took effect or were ignored: the second Show adds nothing
    // to the log.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ProbeA.OnShowStart", "ProbeA.OnShowEnd", "ProbeA.OnHideStart",
                                                 "ProbeA.OnHideEnd"}));
}

TEST_F(Screens, TheOneShotOnHideRunsOnceBeforeTheNextHideStarts) {
    Boot();
    ProbeA* a = ProbeA::Instance();
    int runs = 0;
    // The action is kept for the next hide and dropped once it has run, which is why the second
    // show and hide do not raise the count.
    a->Show(Action::Bind(a, [&] {
        ++runs;
        Calls().push_back("onHide");
    }));
    // Adds 100 and not 1, so a wrongly stored action would stand out in the final count.
    a->Show(Action::Bind(a, [&] { runs += 100; }));  // already showing: not stored
    Seconds(0.3f);
    a->Hide();
    Seconds(0.3f);
    a->Show();
    Seconds(0.3f);
    a->Hide();
    Seconds(0.3f);
    EXPECT_EQ(runs, 1);
    // Entries 0 and 1 are the start and end of the first show, so the action falls between the
    // show's end and the hide's start.
    EXPECT_EQ(Calls()[2], "onHide");
    EXPECT_EQ(Calls()[3], "ProbeA.OnHideStart");
}

TEST_F(Screens, TheFullFormsCallBackOnlyWhenTheirStateAllows) {
    Boot();
    ProbeA* a = ProbeA::Instance();
    int shown = 0, hidden = 0;
    auto onShown = Action::Bind(a, [&] { ++shown; });
    auto onHidden = Action::Bind(a, [&] { ++hidden; });
    a->Show(onShown, false, nullptr, true);
    // Its callback is lost and not queued: the count is 1 when the first show ends.
    a->Show(onShown, false, nullptr, true);  // showing: dropped
    Seconds(0.3f);
    EXPECT_EQ(shown, 1);
    // Nothing is left to wait for, so the callback runs inside the call.
    a->Show(onShown, false, nullptr, true);  // shown: at once
    EXPECT_EQ(shown, 2);
    // The last argument asks for the input block. Without it the transition runs as usual and
    // input stays open.
    a->Hide(onHidden, nullptr, false);
    EXPECT_EQ(Blocks(), 0) << "no block asked for";
    Seconds(0.3f);
    a->Hide(onHidden, nullptr, true);  // hidden: at once
    // One call came from the hide that ran to its end and one from the hide of an already hidden
    // screen.
    EXPECT_EQ(hidden, 2);
}

TEST_F(Screens, InstanceMakesOneScreenFromItsTemplateAndTransientScreensComeBackNew) {
    Boot();
    ProbeA* a = ProbeA::Instance();
    EXPECT_EQ(a->GetObject().Name(), "ProbeA");
    EXPECT_EQ(ProbeA::Instance(), a);
    // Creating a managed screen that exists returns the same one, so the registry's list keeps one
    // entry.
    EXPECT_EQ(Registry()->CreateManagedMenu<ProbeA>(), a);
    EXPECT_EQ(Registry()->MenusAsList().size(), 1u);

    ProbeTransient* t = ProbeTransient::Instance();
    // A Ref turns false when its object is destroyed, which the raw pointer t cannot show.
    Engine::Ref<ProbeTransient> first(t);
    Registry()->CreateManagedMenu<ProbeTransient>();
    EXPECT_TRUE(Logged("Did not create ProbeTransient as it was already instantiated!"));
    t->Show();
    Seconds(0.3f);
    t->Hide();
    Seconds(0.3f);
    // Gives the destruction asked for at the end of the hide a frame to happen.
    Frame();
    EXPECT_FALSE(first) << "a transient screen goes at the end of its hide";
    ProbeTransient* again = ProbeTransient::Instance();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetObject().Name(), "ProbeTransient");
    EXPECT_EQ(again->State(), States::Hidden);

    // Asked for in the frame its hide ends, it is a new screen, not the one going.
    again->ShowImmediately();
    again->HideImmediately();
    // No frame has run since the hide, so the old screen still exists and the registry must pass
    // it over.
    Engine::Ref<ProbeTransient> third(ProbeTransient::Instance());
    ASSERT_TRUE(third);
    EXPECT_NE(third.Get(), again);
    third->ShowImmediately();
    // The old screen goes in this frame. Its removal must not take the new screen's place in the
    // registry, which the last check confirms.
    Frame();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->State(), States::Shown);
    EXPECT_EQ(ProbeTransient::Instance(), third.Get());
}

TEST_F(Screens, ARegistryThatIsNotPersistentStaysInTheActiveScene) {
    Boot();
    EXPECT_EQ(Registry()->GetObject().GetScene(), &rt->Scenes().PersistentScene());
    // Text passed to Boot replaces the default settings, transitions included, so the show below
    // finishes at once.
    Boot(R"("_persistent": false)");
    EXPECT_EQ(Registry()->GetObject().GetScene(), &rt->Scenes().ActiveScene());
    EXPECT_TRUE(Registry()->GetObject().ActiveInHierarchy());
    ProbeA* a = ProbeA::Instance();
    ASSERT_TRUE(a);
    a->Show();
    EXPECT_EQ(a->State(), States::Shown) << "no default transitions in this boot";
}

TEST_F(Screens, HideAllMenusCallsBackOnceAfterTheLastHide) {
    Boot();
    int calls = 0;
    Registry()->HideAllMenus(Action::Bind(Registry(), [&] { ++calls; }));
    Seconds(0.5f);
    EXPECT_EQ(calls, 0) << "nothing shown, so nothing to wait for";

    ProbeA::Instance()->Show();
    // B starts 0.1 s after A, so the two screens are at different points until both shows have
    // ended.
    Seconds(0.1f);
    ProbeB::Instance()->Show();
    Seconds(0.3f);
    // Two screens hide, yet the callback must come once. It is still outstanding at 0.1 s and has
    // run by 0.4 s.
    Registry()->HideAllMenus(Action::Bind(Registry(), [&] { ++calls; }));
    Seconds(0.1f);
    EXPECT_EQ(calls, 0);
    Seconds(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Registry()->ShownOrAlmostMenus().size(), 0u);
    EXPECT_EQ(Blocks(), 0);
}

TEST_F(Screens, TheBlockerSwallowsTouchesOnlyWhileATransitionRuns) {
    // Names the fades again because this text replaces the defaults. The second argument adds a
    // canvas to the scene whose button fills the screen.
    Boot(R"("_defaultTransitionIn": {"$asset": "FadeIn"}, "_defaultTransitionOut": {"$asset": "FadeOut"})",
         R"(, {"name": "Hud", "components": [{"type": "Engine.Canvas"}], "children": [
               {"name": "Go", "id": "go", "components": [
                 {"type": "Engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                 {"type": "Engine.Image"}, {"type": "Engine.Button"}]}]})");
    // The Hud is the last root of the boot scene, which is how the button is found.
    auto* go = rt->Scenes().BootScene().Roots().back()->GetComponentInChildren<Engine::Button>();
    ASSERT_TRUE(go);
    int clicks = 0;
    go->onClick.Add(Registry(), [&] { ++clicks; });
    // Runs a frame after the press and another after the release, so the input system sees them as
    // separate events.
    auto tap = [&] {
        Engine::InputSystem::Get().PointerDown(0, {20, 20});
        Frame();
        Engine::InputSystem::Get().PointerUp(0, {20, 20});
        Frame();
    };
    // Shows that the button can be clicked at all; without this, a count that stays put later
    // would prove nothing.
    tap();
    EXPECT_EQ(clicks, 1);
    // The probe's body covers only the middle of the screen, so the corner
    // is under the Blocker alone.
    ProbeA::Instance()->Show();
    // The tap takes two frames, which fit inside the transition, so the Blocker is up for both
    // press and release.
    tap();
    EXPECT_EQ(clicks, 1);
    Seconds(0.3f);
    tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Screens, ScreenTagsAreBitsOverTheRegistrysTagList) {
    using Pair = std::pair<int, int>;
    // Gives the largest power of two that is not above the value, and its place counted from 1: 3
    // gives 2 in place 2, and 4 gives 4 in place 3. Zero gives 0 in place 0, and a negative value
    // gives 0 in place 1.
    for (auto [value, pair] : std::vector<std::pair<int, Pair>>{
             {0, {0, 0}}, {1, {1, 1}}, {2, {2, 2}}, {3, {2, 2}}, {4, {4, 3}}, {-5, {0, 1}}})
        EXPECT_EQ(MasksUtility::GreaterPowerOfTwoAndIndex(value), pair) << value;
    EXPECT_TRUE(MasksUtility::MaskIndexes(0).empty());
    // As a list of places -1 is empty, though as a screen's tags it stands for every tag, as used
    // below.
    EXPECT_TRUE(MasksUtility::MaskIndexes(-1).empty());
    // Places come highest first: 6 is 4 + 2, so 3 then 2, and 5 is 4 + 1, so 3 then 1.
    EXPECT_EQ(MasksUtility::MaskIndexes(6), (std::vector<int>{3, 2}));
    EXPECT_EQ(MasksUtility::MaskIndexes(5), (std::vector<int>{3, 1}));

    // A tag's place in this list decides its bit: Game is 1 and Shop is 2.
    Boot(R"("_menusTags": ["Game", "Shop"])");
    ProbeA::Instance()->SetTags(2);   // Shop
    ProbeB::Instance()->SetTags(-1);  // every tag
    EXPECT_EQ(Registry()->MenusWithTag("Shop").size(), 2u);
    // A has just the Shop bit, so B alone answers to Game.
    EXPECT_EQ(Registry()->MenusWithTag("Game").size(), 1u);
    // An unknown tag gives an empty list and a log entry, so a caller can loop over the result
    // without a check.
    EXPECT_TRUE(Registry()->MenusWithTag("Nowhere").empty());
    EXPECT_TRUE(Logged("Unable to find Nowhere tag!"));
}
