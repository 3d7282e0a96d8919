// The full-screen cover: its automatic first opening, requested closes and
// opens with their one-shot callbacks, and the screens it hides.
#include <gtest/gtest.h>

#include "tests/ui/framework/screens_fixture.h"
#include "ui/framework/transitions/transitioner.h"

using namespace UiTests;
using BriskTools::Menus::Action;
using BriskTools::Menus::Transitions::Transitioner;
using States = Menu::States;

namespace {

struct Cover : ScreensFixture {
    /// A boot scene with the registry and a cover with these extra fields.
    void BootCover(const std::string& fields = "") {
        // The extra fields are pasted behind "_mode" and must start with a comma. A second "_mode"
        // among them has to win over ColorFade, which the sprite window test relies on.
        Boot(R"("_defaultTransitionIn": {"$asset": "FadeIn"}, "_defaultTransitionOut": {"$asset": "FadeOut"})",
             R"(, {"name": "Cover", "components": [
                  {"type": "Engine.Canvas", "fields": {"sortingOrder": 5000}}, {"type": "Engine.CanvasGroup"},
                  {"type": "BriskTools.Menus.Transitions.Transitioner", "fields": {"_mode": "ColorFade")" +
                 fields + R"(}}],
                "children": [
                  {"name": "Fader", "id": "fader", "components": [
                    {"type": "Engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                    {"type": "Engine.CanvasGroup"}, {"type": "Engine.Image", "fields": {"color": [0, 0, 0, 1]}},
                    {"type": "BriskTools.Menus.Transitions.UiFader", "fields": {"_background": {"$ref": "fader"}}}]},
                  {"name": "Window", "id": "window", "active": false, "components": [
                    {"type": "Engine.RectTransform", "fields": {"sizeDelta": [3000, 3000]}}, {"type": "Engine.Image"},
                    {"type": "BriskTools.Menus.Transitions.UiSizeAnimator",
                     "fields": {"_fullSize": [3000, 3000], "_spriteImage": {"$ref": "window"}}}]}]})");
        // Looked up again at each boot, because a pointer from before a Restart() belongs to the
        // earlier run.
        cover = Transitioner::Instance();
        ASSERT_TRUE(cover);
    }
    // The cover and its fader have a CanvasGroup each, so there are two alphas. The cover's own
    // group also decides whether input is blocked.
    float CoverAlpha() const { return cover->GetCanvasGroup()->Alpha(); }
    float FaderAlpha() const { return cover->Fader()->GetCanvasGroup()->Alpha(); }
    Transitioner* cover = nullptr;
};

}  // namespace

TEST_F(Cover, StartsClosedAndOpensByItselfHalfASecondLater) {
    BootCover();
    EXPECT_TRUE(cover->IsClosed());
    EXPECT_EQ(CoverAlpha(), 1.0f);
    EXPECT_TRUE(cover->GetCanvasGroup()->BlocksRaycasts());
    int opened = 0;
    cover->OnOpened.Add(cover, [&] { ++opened; });
    // Boot() has already played 2 frames, so these 27 make 29, about 0.48 s and just short of the
    // automatic opening. The 6 frames after them reach 0.58 s, when it is under way.
    Seconds(0.45f);
    EXPECT_TRUE(cover->IsClosed());
    Seconds(0.1f);
    EXPECT_FALSE(cover->IsClosed()) << "false as soon as the opening starts";
    // IsClosed() and blocking end at different times, so a false IsClosed() does not mean that
    // input gets through.
    EXPECT_TRUE(cover->GetCanvasGroup()->BlocksRaycasts()) << "still blocking while it opens";
    Seconds(0.5f);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(CoverAlpha(), 0.0f);
    EXPECT_FALSE(cover->GetCanvasGroup()->BlocksRaycasts());
    EXPECT_FALSE(cover->Fader()->GetObject().ActiveSelf());
}

TEST_F(Cover, ARequestBeforeTheAutomaticOpeningCancelsIt) {
    // A world that loads quickly closes the cover before 0.5 s: the close
    // must finish and stay closed.
    BootCover();
    Seconds(0.2f);
    int closed = 0;
    cover->Close(Action::Bind(cover, [&] { ++closed; }));
    // Ends about 0.8 s after the boot, so the moment of the automatic opening falls inside this
    // wait. The further second shows that it was dropped and not just put off.
    Seconds(0.6f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(cover->IsClosed());
    Seconds(1);
    EXPECT_TRUE(cover->IsClosed());
    EXPECT_EQ(FaderAlpha(), 1.0f);

    // An early open is not started again by the automatic one.
    Restart();
    BootCover();
    Seconds(0.3f);
    int opened = 0;
    cover->Open(Action::Bind(cover, [&] { ++opened; }));
    // The automatic opening would have been due about 0.2 s into this wait, while the requested
    // one is still running.
    Seconds(0.6f);
    EXPECT_EQ(opened, 1) << "the automatic opening did not cut it short";
    EXPECT_EQ(CoverAlpha(), 0.0f);
}

TEST_F(Cover, ACloseCallsBackOnceAndHidesEveryShownScreenAtOnce) {
    BootCover();
    // Time for the automatic opening to start and finish, so that the close below starts from a
    // fully open cover.
    Seconds(1.1f);
    ProbeA::Instance()->Show();
    ProbeB::Instance()->Show();
    int closed = 0, raised = 0;
    // A listener on the event and a callback passed to Close() are separate ways to hear of the
    // close, and one close must reach both once.
    cover->OnClosed.Add(cover, [&] { ++raised; });
    cover->Close(Action::Bind(cover, [&] { ++closed; }));
    EXPECT_FALSE(cover->IsClosed()) << "closed only once it covers the screen";
    Seconds(0.6f);
    EXPECT_TRUE(cover->IsClosed());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(ProbeA::Instance()->State(), States::Hidden);
    EXPECT_EQ(ProbeB::Instance()->State(), States::Hidden);
    EXPECT_EQ(Blocks(), 0) << "the screens' running shows gave their blocks back";
    // Twice the length of the 0.25 s default fades: a show left running would have brought its
    // screen back by now.
    Seconds(0.5f);
    EXPECT_EQ(ProbeA::Instance()->State(), States::Hidden);
}

TEST_F(Cover, AnOpenDuringACloseWinsAndTheCloseNeverCallsBack) {
    BootCover();
    Seconds(1.1f);
    int closed = 0, opened = 0;
    cover->Close(Action::Bind(cover, [&] { ++closed; }));
    // The close is still running here, so its callback is pending when Open() takes over.
    Seconds(0.2f);
    cover->Open(Action::Bind(cover, [&] { ++opened; }));
    EXPECT_FALSE(cover->IsClosed());
    EXPECT_EQ(FaderAlpha(), 1.0f) << "the opening starts from fully covered";
    Seconds(0.6f);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(opened, 1);
}

TEST_F(Cover, ACloseAskedForWhenAnOpenEndsStillCovers) {
    BootCover();
    Seconds(0.3f);
    int closed = 0;
    // The close is requested from inside the callback of the open. Whatever the opening still does
    // at its end, such as switching the fader off, must not undo the close that has just begun.
    cover->Open(Action::Bind(cover, [&] { cover->Close(Action::Bind(cover, [&] { ++closed; })); }));
    // Long enough for the opening and then the whole close.
    Seconds(1.2f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(cover->IsClosed());
    // After a plain opening the fader is inactive, so this fails if the end of the opening ran
    // over the new close.
    EXPECT_TRUE(cover->Fader()->GetObject().ActiveSelf());
}

TEST_F(Cover, TheSpriteWindowShrinksToNothingAndGrowsBack) {
    BootCover(R"(, "_mode": "SpriteMask")");
    auto* window = cover->SizeAnimator();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetRectTransform()->SizeDelta(), Engine::Vector2(0)) << "closed at start";
    EXPECT_FALSE(cover->Fader()->GetObject().ActiveSelf());
    // About 0.83 s after the boot, some 0.33 s into the opening, so the window has to be strictly
    // between 0 and its full 3000.
    Seconds(0.8f);
    const float half = window->GetRectTransform()->SizeDelta().x;
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 3000);
    Seconds(0.3f);
    // Once fully open the window is switched off instead of being left at full size, and Close()
    // must bring it back.
    EXPECT_FALSE(window->GetObject().ActiveSelf());
    cover->Close();
    Seconds(0.6f);
    EXPECT_EQ(window->GetRectTransform()->SizeDelta(), Engine::Vector2(0));
    EXPECT_TRUE(cover->IsClosed());
}

TEST_F(Cover, WithoutStartClosedItDoesNothingAtStart) {
    BootCover(R"(, "_startClosed": false)");
    EXPECT_FALSE(cover->IsClosed());
    // Well past the half second after which a cover that started closed would open.
    Seconds(1);
    EXPECT_FALSE(cover->IsClosed());
}
