// The shipped sample screens, with every kind of transition, shown, hidden
// and interrupted, never leave the input blocked.
#include <gtest/gtest.h>

#include "engine/canvas/event_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "tests/game/game_fixture.h"
#include "ui/framework/menu_manager.h"
#include "ui/framework/samples/sample_menus.h"
#include "ui/framework/transitions/transitioner.h"

namespace {

using BriskTools::Menus::Menu;
using BriskTools::Menus::MenuManager;
using States = Menu::States;

struct SampleScreens : GameTests::GameFixture {
    // The folder is set in the constructor so that it is in place before a test calls Restart().
    SampleScreens() { content = GARAGE_CONTENT_DIR; }
};

}  // namespace

TEST_F(SampleScreens, EveryScreenShowsAndHidesAlsoWhenInterruptedAndLeavesNoBlock) {
    Restart();
    rt->Scenes().LoadBoot("ScreensSample");
    Frame(70);
    // The text after << is evaluated only on failure, so front() is not called on an empty list.
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    MenuManager* registry = MenuManager::Existing();
    ASSERT_TRUE(registry);
    // Clears whatever the sample scene put up by itself, so the block seen after the first Show()
    // comes from that screen.
    registry->HideAllMenusImmediately();
    std::vector<Menu*> screens = {Menus::SampleWelcomeMenu::Instance(), Menus::SampleShopMenu::Instance(),
                                  Menus::SampleNoticeMenu::Instance(), Menus::SampleRewardMenu::Instance()};
    for (Menu* m : screens) {
        ASSERT_TRUE(m);
        SCOPED_TRACE(m->ID());
        m->Show();
        EXPECT_TRUE(registry->IsBlocked());
        Frame(5);
        m->Hide();  // mid-way through the show
        Frame(3);
        m->Show();  // mid-way through the hide
        // 40 frames are about 0.67 s, time for the restarted show to run to its end. The state,
        // the active flag and the block must then all agree, although two transitions before it
        // were cut short.
        Frame(40);
        EXPECT_EQ(m->State(), States::Shown);
        EXPECT_TRUE(m->GetObject().ActiveSelf());
        EXPECT_FALSE(registry->IsBlocked());
        m->Hide();
        Frame(40);
        EXPECT_EQ(m->State(), States::Hidden);
        EXPECT_FALSE(m->GetObject().ActiveSelf());
        EXPECT_FALSE(registry->IsBlocked());
        // The blocker object is checked besides the block itself, since it could stay active over
        // the screens after the last block is gone.
        EXPECT_FALSE(registry->Blocker()->ActiveSelf());
    }

    // All at once, then the cover closes over them half way.
    for (Menu* m : screens) m->Show();
    // Five frames leave the shows running, so the cover has to end them and give back four
    // unfinished blocks.
    Frame(5);
    auto* cover = BriskTools::Menus::Transitions::Transitioner::Instance();
    cover->Close();
    Frame(40);
    EXPECT_TRUE(cover->IsClosed());
    for (Menu* m : screens) EXPECT_EQ(m->State(), States::Hidden) << m->ID();
    EXPECT_FALSE(registry->IsBlocked());
}

TEST_F(SampleScreens, TheReadyMadeScreensOpenFromTheirTemplatesAndNextMovesOnALevel) {
    Restart();
    rt->Scenes().LoadBoot("ScreensSample");
    Frame(70);
    std::vector<Menus::ScreensSample*> found;
    rt->Scenes().FindObjectsOfType<Menus::ScreensSample>(found);
    // An ASSERT, because found[0] is read next.
    ASSERT_EQ(found.size(), 1u);
    Menus::ScreensSample& sample = *found[0];
    ASSERT_TRUE(Menus::MenuLevelProgress::Existing()) << "the bar shows from the start";
    EXPECT_TRUE(Menus::MenuFps::Existing()->IsShownOrAlmost());

    sample.ToggleStart();
    sample.ToggleVictory();
    sample.ToggleDefeat();
    sample.ToggleTest();
    Frame(40);
    for (Menu* m : std::vector<Menu*>{Menus::MenuStart::Existing(), Menus::MenuVictory::Existing(),
                                      Menus::MenuDefeat::Existing(), Menus::TestMenu::Existing()}) {
        ASSERT_TRUE(m);
        EXPECT_EQ(m->State(), States::Shown) << m->ID();
    }
    // End() is followed by enough frames for the hide to play. Existing() must then give null, so
    // the pointer cannot be kept across it.
    Menus::MenuStart::Existing()->End();
    Frame(40);
    EXPECT_FALSE(Menus::MenuStart::Existing()) << "made afresh at each show";

    // NEXT moves on a level, and is locked a moment after each press.
    auto* next = Menus::TestMenu::Existing()->GetObject().GetTransform().Find("Next");
    ASSERT_TRUE(next);
    auto* button = next->GetObject().GetComponent<Engine::Button>();
    // The event is invoked directly, without a pointer click, so neither the event system nor a
    // blocker has a part in it.
    button->onClick.Invoke();
    EXPECT_EQ(sample.Level(), 2);
    // Checked before another frame runs: the lock has to be set by the press itself. It must be
    // gone 60 frames, or one second, later.
    EXPECT_FALSE(button->Interactable());
    Frame(60);
    EXPECT_TRUE(button->Interactable());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}
