// The console's panel: it goes at its start unless the run keeps it, it
// stops game time while shown and restores it on hide (the game manager's
// speed command changing what is restored), and a focused widget holds it.
#include "debug/vesper_gui.h"

#include "debug/vesper_settings.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/flow/world/game_manager.h"
#include "tests/game/game_fixture.h"

using namespace BriskTools::Vesper;

namespace {

struct PanelTest : GameTests::GameFixture {
    void SetUp() override { Restart(); }
    VesperGUI& MakePanel(bool freezeTime = true, bool hideButton = false) {
        Engine::SceneObject& o = Engine::SceneObject::Create("Console");
        auto& panel = o.AddComponent<VesperGUI>();
        auto* s = &Engine::Asset::Make<Settings>("ConsoleSettings");
        s->freezeTime = freezeTime;
        s->hideButton = hideButton;
        panel.settings = Engine::Ref<Settings>(s);
        Engine::SceneObject& label = Engine::SceneObject::Create("Label", &o.GetTransform());
        panel.closeButtonText = Engine::Ref<Engine::Text>(&label.AddComponent<Engine::Text>());
        return panel;
    }
};

}  // namespace

TEST_F(PanelTest, ThePanelGoesAtItsStartUnlessTheRunKeepsTheConsole) {
    Engine::Ref<VesperGUI> dropped(&MakePanel());
    Frame(2);
    EXPECT_FALSE(dropped);
    SetKeepsConsole(true);
    Engine::Ref<VesperGUI> kept(&MakePanel());
    Frame(2);
    EXPECT_TRUE(kept);
}

TEST_F(PanelTest, ShownItStopsTimeAndHiddenItRestoresTheScaleTheSpeedCommandLeft) {
    SetKeepsConsole(true);
    VesperGUI& panel = MakePanel();
    Frame();
    Engine::Time::SetScale(1);
    panel.Toggle();
    EXPECT_TRUE(panel.Shown());
    EXPECT_EQ(Engine::Time::Scale(), 0);
    EXPECT_EQ(panel.closeButtonText->GetText(), "Close");
    Engine::SceneObject::Create("GameManager").AddComponent<Garage::GameManager>();
    Garage::GameManager* manager = rt->Scenes().FindObjectOfType<Garage::GameManager>();
    ASSERT_TRUE(manager);
    manager->DebugSpeed();
    panel.Toggle();
    EXPECT_EQ(Engine::Time::Scale(), 2) << "double speed once hidden";
    EXPECT_EQ(panel.closeButtonText->GetText(), "Vesper");
    panel.Show();
    manager->DebugSpeed();
    panel.Hide();
    EXPECT_EQ(Engine::Time::Scale(), 1) << "and back";
}

TEST_F(PanelTest, WithoutFreezingTimeRunsOnAndAHiddenButtonShowsNothing) {
    SetKeepsConsole(true);
    VesperGUI& panel = MakePanel(false, true);
    Frame();
    Engine::Time::SetScale(1);
    panel.Show();
    EXPECT_EQ(Engine::Time::Scale(), 1);
    panel.Hide();
    EXPECT_EQ(panel.closeButtonText->GetText(), "");
}

TEST_F(PanelTest, AFocusedWidgetKeepsThePanelHiddenUntilItIsPutBack) {
    SetKeepsConsole(true);
    VesperGUI& panel = MakePanel();
    Frame();
    Engine::SceneObject& holder = Engine::SceneObject::Create("Holder", &panel.GetTransform());
    Engine::SceneObject& widget = Engine::SceneObject::Create("Widget", &holder.GetTransform());
    auto& rect = widget.AddComponent<Engine::RectTransform>();
    panel.Show();
    panel.Focus(&rect);
    EXPECT_TRUE(panel.Focusing());
    EXPECT_FALSE(panel.Shown());
    EXPECT_EQ(widget.GetTransform().Parent(), &panel.GetTransform());
    panel.Toggle();
    EXPECT_FALSE(panel.Shown()) << "the toggle waits for the widget";
    panel.UnFocus();
    EXPECT_TRUE(panel.Shown());
    EXPECT_EQ(widget.GetTransform().Parent(), &holder.GetTransform());
}
