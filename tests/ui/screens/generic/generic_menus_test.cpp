// The ready-made screens, loaded from a scene without a registry (so they
// show and hide at once): tap to start, the one-button end screens, the
// level bar, the frame rate and the test card.
#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "game/game_types.h"
#include "tests/toolkit/input/touch_fixture.h"
#include "ui/screens/generic/menu_end.h"
#include "ui/screens/generic/menu_fps.h"
#include "ui/screens/generic/menu_level_progress.h"
#include "ui/screens/generic/menu_start.h"
#include "ui/screens/generic/test_menu.h"

using BriskTools::Menus::Menu;
using Engine::Json;

namespace {

// Counts the calls it hears. It is a component because a listener on the test card is added and
// removed as a pair of object and method.
class NextEar final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NextEar>& type) { type.Name("Tests.NextEar").Base<Engine::Component>(); }
    void Next() { ++nexts; }
    int nexts = 0;
};

// Describes scenes as JSON and loads them. A screen is a canvas object with one body under it, and
// the parts a test passes in become children of that body. Names and ids are the same string
// throughout, so the string a scene uses in Ref is also the one a test gives to Find.
struct GenericScreens : ToolkitTests::TouchFixture {
    GenericScreens() {
        // Scene data names components by type string, so the types are registered here, before a
        // test calls Load.
        Garage::RegisterGameTypes();
        Engine::TypeRegistry::Register<NextEar>();
    }

    static Json Ref(const std::string& id) { return {{"$ref", id}}; }
    static Json Comp(const std::string& type, Json fields = Json::object()) {
        return {{"type", type}, {"fields", std::move(fields)}};
    }
    static Json Rect(const std::string& id, Json more = Json::array(), Json children = Json::array()) {
        // The RectTransform comes first and the caller's components follow in the order given.
        Json components = {Comp("Engine.RectTransform", {{"sizeDelta", {200, 100}}})};
        for (auto& c : more) components.push_back(c);
        return {{"name", id}, {"id", id}, {"components", components}, {"children", std::move(children)}};
    }
    /// A screen of that type with its fields, a body and the given parts in it.
    static Json Screen(const std::string& id, Json fields = Json::object(), Json parts = Json::array(),
                       bool active = true) {
        // Fields were passed by value, so this changes only the local copy. A "basics" entry given
        // by the caller is replaced.
        fields["basics"] = {{"Body", Ref(id + "Body")}};
        Json body = Rect(
            id + "Body",
            {Comp("Engine.CanvasGroup"),
             Comp("BriskTools.Menus.Body", {{"rectTransform", Ref(id + "Body")}, {"canvasGroup", Ref(id + "Body")}})},
            std::move(parts));
        // The id doubles as the type name: "MenuFps" makes an object of that name with a
        // "Menus.MenuFps" component and a body called "MenuFpsBody". An id that is not also a
        // screen type will not work here.
        return {{"name", id},
                {"active", active},
                {"components", {Comp("Engine.Canvas"), Comp("Menus." + id, std::move(fields))}},
                {"children", {body}}};
    }
    static Json Label(const std::string& id) { return Rect(id, {Comp("Engine.Text")}); }

    // Returns the first T whose object has that name, so names should be unique among objects that
    // carry a T.
    template <class T>
    T& Find(const std::string& name) {
        std::vector<T*> all;
        // The flag takes in inactive objects too. The start screen needs this, as it is loaded
        // inactive and looked up before its first Show.
        rt->Scenes().FindObjectsOfType(all, true);
        for (T* t : all)
            if (t->GetObject().Name() == name) return *t;
        ADD_FAILURE() << "no " << name;
        // There is no object to refer to, so this ends the whole test program and not just the
        // current test.
        std::abort();
    }
    std::string TextOf(const std::string& name) { return Find<Engine::Text>(name).GetText(); }
    /// Plays frames of that length.
    void Frames(int n, double step) {
        for (int i = 0; i < n; ++i) rt->Frame(step);
    }
};

}  // namespace

// The two passes differ in which half of a touch comes first while the screen is shown: a press,
// or the release of a finger that was already down.
TEST_F(GenericScreens, TheStartScreenHidesOnTheFirstTouchDownOrUpAndThenOnlyOnEnd) {
    for (bool up : {false, true}) {
        SCOPED_TRACE(up ? "up" : "down");
        // Inactive until shown, so it starts listening at its first show.
        Load(Json::object(), {Screen("MenuStart", Json::object(), Json::array(), false)});
        auto* start = &Find<Menus::MenuStart>("MenuStart");
        if (up) Input().PointerDown(0, {300, 400});  // already down when the screen starts
        Frame();
        start->Show();
        Frame(2);
        // In the "up" pass finger 0 has been held since before the show, so this also proves that
        // a held finger alone does not count as a touch.
        EXPECT_TRUE(start->IsShownOrAlmost());
        if (up)
            Input().PointerUp(0, {300, 400});
        else
            Input().PointerDown(0, {300, 400});
        Frame();
        EXPECT_EQ(start->State(), Menu::States::Hidden);

        // Second showing: a full press and release by another finger must now leave the screen up,
        // since the first touch has been used.
        start->Show();
        Input().PointerDown(1, {500, 900});
        Frame();
        Input().PointerUp(1, {500, 900});
        // In the "down" pass finger 0 is still pressed from the first showing. Lifting it here
        // adds one more touch to ignore and leaves no finger down for what follows.
        if (!up) Input().PointerUp(0, {300, 400});
        Frame(2);
        EXPECT_EQ(start->State(), Menu::States::Shown) << "later touches are ignored";
        start->End();
        EXPECT_EQ(start->State(), Menu::States::Hidden);
    }
}

// The number of listeners on the button's Clicked event shows when the screen is listening: 0
// before the first show, 1 while shown, 0 after the end.
TEST_F(GenericScreens, AnEndScreenListensToItsButtonOnlyFromItsShowToItsEnd) {
    for (const char* id : {"MenuVictory", "MenuDefeat"}) {
        SCOPED_TRACE(id);
        Json button = Rect("Button", {Comp("Engine.Image"), Comp("Engine.Button"),
                                      Comp("BriskTools.Menus.Utils.MenuButton", {{"_clickHaptic", "LightImpact"}})});
        Load(Json::object(), {Screen(id, {{"_button", Ref("Button")}}, {button})});
        // Looked up by the base type, so the same steps serve both screens.
        Menu& screen = Find<Menu>(id);
        auto& clicked = Find<BriskTools::Menus::Utils::MenuButton>("Button").Clicked;
        EXPECT_EQ(clicked.Count(), 0u) << "not before it has shown";
        screen.Show();
        // Hiding by hand is not the end of the screen. The count is read only after the second
        // Show, where a listener added once per show would give 2.
        screen.HideImmediately();
        screen.Show();
        EXPECT_EQ(clicked.Count(), 1u) << "once, however often it shows";
        // One click does both things checked below: it hides the screen and drops the listener.
        clicked.Invoke();
        EXPECT_EQ(screen.State(), Menu::States::Hidden);
        EXPECT_EQ(clicked.Count(), 0u);
    }
}

TEST_F(GenericScreens, TheLevelCaptionFollowsItsFormat) {
    Load(Json::object(), {Screen("MenuLevelProgress", {{"_levelInfoText", Ref("Caption")}}, {Label("Caption")})});
    auto& bar = Find<Menus::MenuLevelProgress>("MenuLevelProgress");
    struct Case {
        const char* format;
        int level;
        const char* text;
    };
    // The level replaces {0}, as in "{0}/10" with 7 giving "7/10". Levels of 0 and below give an
    // empty caption, and an empty or blank format falls back to the bare digits.
    for (const Case& c : {Case{"LEVEL {0}", 3, "LEVEL 3"}, Case{"LEVEL {0}", 0, ""}, Case{"LEVEL {0}", -2, ""},
                          Case{"", 3, "3"}, Case{" \t", 12, "12"}, Case{"{0}/10", 7, "7/10"}}) {
        SCOPED_TRACE(c.format);
        Engine::ReadContext ctx;
        // Sets the field by the name that scene data uses, so no setter is needed. The cast passes
        // the object as its Entity base.
        bar.Type().FindField("_levelStringFormat")->read(static_cast<Engine::Entity*>(&bar), c.format, ctx);
        // Setup comes after the new format because the caption is read straight after it.
        bar.Setup(c.level);
        EXPECT_EQ(TextOf("Caption"), c.text);
    }
    // The blank formats count as valid. With no error logged so far, the single one expected below
    // must come from the broken format.
    EXPECT_TRUE(Errors().empty());

    Engine::ReadContext ctx;
    // The brace is never closed, so the format cannot be applied.
    bar.Type().FindField("_levelStringFormat")->read(static_cast<Engine::Entity*>(&bar), "LEVEL {0", ctx);
    EXPECT_EQ(bar.GetLevelString(4), "4") << "a broken format gives the digits";
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(GenericScreens, TheLevelBarFillsOverAFractionOfASecondOnlyWhileItsObjectIsActive) {
    // Starts half full, so that the 0 expected after Setup is a visible change.
    Json fill = Rect("Fill", {Comp("Engine.Image", {{"type", "Filled"}, {"fillAmount", 0.5}})});
    Load(Json::object(), {Screen("MenuLevelProgress", {{"_fillMask", Ref("Fill")}}, {fill})});
    auto& bar = Find<Menus::MenuLevelProgress>("MenuLevelProgress");
    auto& image = Find<Engine::Image>("Fill");
    bar.Show();
    bar.Setup(1);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0) << "a set-up bar is empty";

    // The fill goes from 0 to 0.8. Three frames of 0.025 s take it half way, to 0.4.
    bar.Refresh(0.8f);
    Frames(3, 0.025);  // 0.075 s: half way
    EXPECT_NEAR(bar.CurrentValue(), 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(image.FillAmount(), bar.CurrentValue());
    // A new target replaces the running fill. Were the first still at work, the bar would go on
    // climbing towards 0.8.
    bar.Refresh(0.2f);  // from where it is
    // Eight frames are 0.2 s, longer than a whole fill, so the bar has come to rest at its target.
    Frames(8, 0.025);
    EXPECT_FLOAT_EQ(bar.CurrentValue(), 0.2f) << "the second value, exactly";
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.2f);

    bar.HideImmediately();
    // The bar is neither animated nor set straight to 0.9: both the value and the picture keep the
    // 0.2 from before.
    bar.Refresh(0.9f);
    Frames(8, 0.025);
    EXPECT_FLOAT_EQ(bar.CurrentValue(), 0.2f) << "a hidden bar changes nothing";
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.2f);
}

TEST_F(GenericScreens, TheFrameRateReadsSixtyUntilAPeriodHasPassedAndCountsOnlyWhileShown) {
    Load(Json::object(), {Screen("MenuFps", {{"_fpsText", Ref("Rate")}, {"_period", 1}}, {Label("Rate")})});
    auto& fps = Find<Menus::MenuFps>("MenuFps");
    fps.Show();
    EXPECT_EQ(TextOf("Rate"), "60 fps");
    // 29 frames of 1/30 s are about 0.97 s, just short of the 1 s period, so the starting text
    // must still stand. The next frame completes the period with 30 frames counted.
    Frames(29, 1.0 / 30);
    EXPECT_EQ(TextOf("Rate"), "60 fps");
    Frames(1, 1.0 / 30);
    EXPECT_EQ(TextOf("Rate"), "30 fps") << "a steady 30 frames a second";
    // Each period counts its own frames only: 45 in one second. Carrying over the 30 from before
    // would give 75 frames in two seconds, or about 38.
    Frames(45, 1.0 / 45);
    EXPECT_EQ(TextOf("Rate"), "45 fps");

    fps.HideImmediately();
    EXPECT_FALSE(fps.IsCounting());
    // The text goes from 45 back to 60 on Show itself, before a frame has been played.
    fps.Show();
    EXPECT_EQ(TextOf("Rate"), "60 fps") << "each showing counts afresh";
    Frames(60, 1.0 / 60);
    EXPECT_EQ(TextOf("Rate"), "60 fps");
}

TEST_F(GenericScreens, TheTestCardShowsItsCaptionAndLetsCallersHearAndLockNext) {
    Json next = Rect("Next", {Comp("Engine.Image"), Comp("Engine.Button")});
    Load(Json::object(), {Screen("TestMenu", {{"m_currentLevelText", Ref("Caption")}, {"m_nextButton", Ref("Next")}},
                                 {Label("Caption"), next})});
    // Callers reach the card through this static access and not through a scene reference. It is
    // checked first because all later steps go through the pointer.
    Menus::TestMenu* test = Menus::TestMenu::Instance();
    ASSERT_TRUE(test) << "the loaded screen is the one handed out";
    test->SetCurrentLevelText("LEVEL 4");
    EXPECT_EQ(TextOf("Caption"), "LEVEL 4");

    auto& ear = Engine::SceneObject::Create("Ear").AddComponent<NextEar>();
    auto& button = Find<Engine::Button>("Next");
    // The same object and method must be passed to RemoveNextButtonListener, as that pair is what
    // identifies the listener.
    test->AddNextButtonListener(&ear, &NextEar::Next);
    button.onClick.Invoke();
    EXPECT_EQ(ear.nexts, 1);
    test->LockNextButton();
    EXPECT_FALSE(button.Interactable());
    test->UnlockNextButton();
    EXPECT_TRUE(button.Interactable());
    test->RemoveNextButtonListener(&ear, &NextEar::Next);
    // The button was unlocked again above, so the unchanged count is due to the removal and not to
    // the lock.
    button.onClick.Invoke();
    EXPECT_EQ(ear.nexts, 1);
}
