// The shipped sample screens, with every kind of transition, shown, hidden
// and interrupted, never leave the input blocked.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "tests/game/game_fixture.h"
#include "ui/framework/menu_manager.h"
#include "ui/framework/samples/sample_menus.h"
#include "ui/framework/transitions/transitioner.h"

namespace {

using BriskTools::Menus::Menu;
using BriskTools::Menus::MenuManager;
using States = Menu::States;

struct SampleScreens : GameTests::GameFixture {
    SampleScreens() { content = GARAGE_CONTENT_DIR; }
};

}  // namespace

TEST_F(SampleScreens, EveryScreenShowsAndHidesAlsoWhenInterruptedAndLeavesNoBlock) {
    Restart();
    rt->Scenes().LoadBoot("ScreensSample");
    Frame(70);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    MenuManager* registry = MenuManager::Existing();
    ASSERT_TRUE(registry);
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
        Frame(40);
        EXPECT_EQ(m->State(), States::Shown);
        EXPECT_TRUE(m->GetObject().ActiveSelf());
        EXPECT_FALSE(registry->IsBlocked());
        m->Hide();
        Frame(40);
        EXPECT_EQ(m->State(), States::Hidden);
        EXPECT_FALSE(m->GetObject().ActiveSelf());
        EXPECT_FALSE(registry->IsBlocked());
        EXPECT_FALSE(registry->Blocker()->ActiveSelf());
    }

    // All at once, then the cover closes over them half way.
    for (Menu* m : screens) m->Show();
    Frame(5);
    auto* cover = BriskTools::Menus::Transitions::Transitioner::Instance();
    cover->Close();
    Frame(40);
    EXPECT_TRUE(cover->IsClosed());
    for (Menu* m : screens) EXPECT_EQ(m->State(), States::Hidden) << m->ID();
    EXPECT_FALSE(registry->IsBlocked());
}
