// The console's panel as the game ships it, loaded from its sample with the
// console kept: which components get groups, the counter and text input of
// a number, a field's description command, and widgets whose component
// goes.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>

#include "debug/agents.h"
#include "debug/dummy.h"
#include "debug/vesper.h"
#include "debug/vesper_gui.h"
#include "debug/vesper_settings.h"
#include "engine/camera/screen.h"
#include "engine/canvas/widgets/input_field.h"
#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/game_types.h"
#include "tests/test_temp_dir.h"

using namespace BriskTools::Vesper;

namespace {

/// A registered component with one field of each rule under test.
class Probe final : public Engine::Component {
public:
    // The third argument of Field holds the console marks: half has a step of 0.5, count has a
    // plain mark and flag names Ping as its command. Ping itself is registered without a mark, so
    // it can be run by name but gets no widget of its own.
    static void Describe(Engine::TypeBuilder<Probe>& type) {
        type.Name("Tests.Probe").Base<Engine::Component>();
        type.Field("half", &Probe::half, {"Vesper.Command.StepFloat:0.5"})
            .Field("count", &Probe::count, {"Vesper.Command"})
            .Field("flag", &Probe::flag, {"Vesper.Command:Ping"});
        type.Method("Ping", &Probe::Ping);
    }
    void Ping() { ++pings; }
    float half = 1;
    int count = 7;
    bool flag = false;
    // Left out of Describe, so the console does not show it; the tests read it to count how often
    // the command ran.
    int pings = 0;

protected:
    // Subscribing on creation puts the component in the console's registry at once, so a Show
    // right after AddComponent already gives it a group.
    void OnCreated() override { Vesper::Subscribe(*this); }
};

/// A registered component with a command as well as a field.
class Commanded final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Commanded>& type) {
        type.Name("Tests.Commanded").Base<Engine::Component>();
        type.Field("level", &Commanded::level, {"Vesper.Command"});
        // Unlike Probe::Ping this method is marked, so the group holds a command widget besides
        // the field's, and that widget keeps the group alive after the component goes.
        type.Method("Reset", &Commanded::Reset, {"Vesper.Command"});
    }
    void Reset() { level = 0; }
    float level = 3;

protected:
    void OnCreated() override { Vesper::Subscribe(*this); }
};

struct ConsolePanelTest : ::testing::Test {
    std::unique_ptr<Engine::Runtime> rt;
    // Owned by the loaded scene, not by the fixture: SetUp looks it up after the boot, and it must
    // not be used after TearDown quits the runtime.
    VesperGUI* panel = nullptr;
    std::vector<std::string> errors;

    void SetUp() override {
        const auto data = TestSupport::TestTempDir("console-panel");
        // Added before the runtime is made, so messages logged during the boot are collected too.
        // Everything but Info counts, which means a warning also fails the checks that errors is
        // empty.
        Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view m) {
            if (level != Engine::LogLevel::Info) errors.emplace_back(m);
        });
        Garage::RegisterGameTypes();
        rt = std::make_unique<Engine::Runtime>(
            Engine::Runtime::Options{.dataDir = data, .contentDir = GARAGE_CONTENT_DIR});
        Engine::Screen::SetSize(540, 960);
        // Must come before the load, since the console has to be kept for the panel to be found
        // below.
        SetKeepsConsole(true);
        auto boot = rt->Scenes().LoadBoot("ConsoleSample");
        Frames(3);
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, so
        // rt has to exist by now.
        ASSERT_TRUE(boot->done && !boot->failed);
        panel = rt->Scenes().FindObjectOfType<VesperGUI>();
        ASSERT_TRUE(panel);
    }
    void TearDown() override { rt->Quit(); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) rt->Frame(1.0 / 60);
    }
    // Looks for the type name between > and <, because titles are rich text with tags around the
    // name. The brackets also make the match exact: a search for BriskTools.Vesper.Dummy does not
    // stop at the title of BriskTools.Vesper.Dummy2. Returns null when no group matches.
    Minion* Group(const std::string& type) const {
        for (const auto& m : panel->Minions())
            if (m && m->title && m->title->GetText().find(">" + type + "<") != std::string::npos) return m.Get();
        return nullptr;
    }
    // Picks a widget by kind and by name, with command widgets carrying the method's name in
    // field. Asking for Agent accepts any kind. A null group is searched as an empty list and
    // gives null, so callers can pass the result of Group directly.
    template <class T>
    static T* Widget(Minion* group, const std::string& field) {
        for (const auto& a : group ? group->agents : std::vector<Engine::Ref<Agent>>{})
            if (auto* t = dynamic_cast<T*>(a.Get()); t && t->field == field) return t;
        return nullptr;
    }
    /// Shows the panel, then plays the frame its layout waits for.
    void Show() {
        panel->Show();
        Frames(2);
    }
    /// Opens a group, as a tap on its header does: only open widgets run.
    Minion* Unfolded(const std::string& type) {
        Minion* group = Group(type);
        // ToggleFold flips the state, so it is called on a folded group only; calling it on an
        // open one would close it.
        if (group && group->folded) group->ToggleFold();
        Frames(2);
        return group;
    }
};

}  // namespace

TEST_F(ConsolePanelTest, EveryComponentWithMarkedMembersGetsAFoldedGroupAndWithNoneThePageIsEmpty) {
    Engine::SceneObject& probeObject = Engine::SceneObject::Create("Probe");
    probeObject.AddComponent<Probe>();
    Show();
    for (const char* type : {"BriskTools.Vesper.Dummy", "BriskTools.Vesper.Dummy2", "Tests.Probe"}) {
        Minion* group = Group(type);
        ASSERT_TRUE(group) << type;
        EXPECT_TRUE(group->folded) << type;
        for (const auto& a : group->agents) EXPECT_FALSE(a->GetObject().ActiveSelf()) << type << " " << a->field;
    }
    // Two things could give null here, no group or no widget, and the loop above has already shown
    // that the group exists.
    EXPECT_EQ(Widget<MethodAgent>(Group("Tests.Probe"), "Ping"), nullptr) << "an unmarked method gets no widget";
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Unfolded, the group's widgets show, and a frame later it has room for them.
    Minion* probe = Group("Tests.Probe");
    // Taken before unfolding, as the later check compares the gain in height and not the height
    // itself.
    const float folded = probe->self->Height();
    probe->ToggleFold();
    Frames(2);
    EXPECT_FALSE(probe->folded);
    for (const auto& a : probe->agents) EXPECT_TRUE(a->GetObject().ActiveSelf()) << a->field;
    EXPECT_GE(probe->self->Height(), folded + 150) << "a row of cells";

    // Nothing left of what registered: no group, nothing logged.
    panel->Hide();
    // Dummy2 has to go along with this object, or its group would still be on the page when the
    // panel is shown again.
    if (auto* demo = rt->Scenes().FindObjectOfType<Dummy>()) demo->GetObject().Destroy();
    probeObject.Destroy();
    Frames(2);
    Show();
    EXPECT_TRUE(panel->Minions().empty());
    EXPECT_EQ(panel->content->GetTransform().ChildCount(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ConsolePanelTest, ACounterStepsByItsStepAndATypedWordLeavesAnIntAsItWas) {
    Probe& probe = Engine::SceneObject::Create("Probe").AddComponent<Probe>();
    Show();
    Minion* group = Unfolded("Tests.Probe");
    auto* counter = Widget<CounterAgent>(group, "half");
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->backwardText->GetText(), "-0.5");
    EXPECT_EQ(counter->forwardText->GetText(), "+0.5");
    // The field starts at 1 and goes to 1.5, 2 and back to 1.5. The field holds the result
    // straight after the clicks, while the label is read after a frame has refreshed it.
    counter->forwardButton->onClick.Invoke();
    counter->forwardButton->onClick.Invoke();
    counter->backwardButton->onClick.Invoke();
    EXPECT_FLOAT_EQ(probe.half, 1.5f);
    Frames();
    EXPECT_EQ(counter->currentText->GetText(), "1.5");

    auto* input = Widget<InputFieldAgent>(group, "count");
    ASSERT_TRUE(input && input->input);
    Engine::InputField& box = *input->input.Get();
    input->Select();
    // Setting the text silently and then invoking onEndEdit plays a typist who finishes an entry.
    // Nothing is written until onEndEdit, where "seven" fails to parse and count keeps its 7.
    box.SetTextWithoutNotify("seven");
    box.onEndEdit.Invoke(box.GetText());
    EXPECT_EQ(probe.count, 7) << "a word is no int";
    box.SetTextWithoutNotify("12");
    box.onEndEdit.Invoke(box.GetText());
    EXPECT_EQ(probe.count, 12);
    // No onEndEdit follows this text, so it never reaches the field, and deselecting brings back
    // the stored 12.
    box.SetTextWithoutNotify("oops");
    Frames();
    EXPECT_EQ(box.GetText(), "oops") << "the text is the typist's while the box is selected";
    input->Deselect();
    Frames();
    EXPECT_EQ(box.GetText(), "12") << "and the field's again once it is left";
}

TEST_F(ConsolePanelTest, AFieldsDescriptionNamesACommandRunAFrameAfterEachEdit) {
    Probe& probe = Engine::SceneObject::Create("Probe").AddComponent<Probe>();
    Show();
    // The group is left folded and the switch is pressed directly, so the command runs even though
    // its widget's object is inactive.
    auto* toggle = Widget<ToggleAgent>(Group("Tests.Probe"), "flag");
    ASSERT_TRUE(toggle && toggle->niceToggle);
    toggle->niceToggle->Press();
    // The edit itself is written during Press; only the command waits. A command that reads the
    // field therefore sees the new value.
    EXPECT_TRUE(probe.flag);
    EXPECT_EQ(probe.pings, 0) << "not at once";
    Frames(2);
    EXPECT_EQ(probe.pings, 1);
    // Switching back off is an edit like any other, so the count rises to 2 and does not depend on
    // the new value being true.
    toggle->niceToggle->Press();
    Frames(2);
    EXPECT_FALSE(probe.flag);
    EXPECT_EQ(probe.pings, 2);
}

TEST_F(ConsolePanelTest, AGoneComponentTakesItsFieldWidgetsAndAGroupLeftEmptyButCommandsStay) {
    Engine::SceneObject& fieldsOnly = Engine::SceneObject::Create("Probe");
    fieldsOnly.AddComponent<Probe>();
    Engine::SceneObject& commanded = Engine::SceneObject::Create("Commanded");
    commanded.AddComponent<Commanded>();
    Show();
    // Both groups are opened because a field widget notices that its component is gone while it
    // runs, and folded widgets are inactive. Refs are held, as some of these objects are about to
    // be destroyed.
    Engine::Ref<Minion> probeGroup(Unfolded("Tests.Probe")), commandGroup(Unfolded("Tests.Commanded"));
    ASSERT_TRUE(probeGroup && commandGroup);
    Engine::Ref<Agent> level(Widget<Agent>(commandGroup.Get(), "level"));
    Engine::Ref<MethodAgent> reset(Widget<MethodAgent>(commandGroup.Get(), "Reset"));
    ASSERT_TRUE(level && reset);
    fieldsOnly.Destroy();
    commanded.Destroy();
    // The removal goes in stages: the component goes, then its field widget, then a group left
    // without widgets. The frames give all of them time.
    Frames(3);
    EXPECT_FALSE(probeGroup) << "its last field widget took the group";
    EXPECT_FALSE(level);
    EXPECT_TRUE(reset) << "a command widget never removes itself";
    EXPECT_FALSE(reset->Execute()) << "and runs nothing once its component is gone";
    EXPECT_TRUE(commandGroup);
    EXPECT_EQ(panel->Minions().size(), 3u) << "the demo's two and the commanded one";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ConsolePanelTest, AResizeTitlesEachGroupAfterItsOwnComponentOnceAnotherGroupWent) {
    Engine::SceneObject& fieldsOnly = Engine::SceneObject::Create("Probe");
    fieldsOnly.AddComponent<Probe>();
    Engine::SceneObject& commanded = Engine::SceneObject::Create("Commanded");
    commanded.AddComponent<Commanded>();
    Show();
    Unfolded("Tests.Probe");
    // Probe was created before Commanded, so removing its group shifts the ones after it. A title
    // picked by an outdated position would land on the wrong group, and Group would no longer find
    // that type.
    fieldsOnly.Destroy();
    Frames(3);
    ASSERT_FALSE(Group("Tests.Probe")) << "its last field widget took the group";

    panel->Resize(1);
    ASSERT_TRUE(panel->GetSettings());
    // Resize rewrites the titles, so each must carry both its own type name, which Group searches
    // for, and the header size from the settings as a tag.
    const std::string titleSize = fmt::format("<size={}>", panel->GetSettings()->headerFontSize);
    for (const char* type : {"BriskTools.Vesper.Dummy", "BriskTools.Vesper.Dummy2", "Tests.Commanded"}) {
        Minion* group = Group(type);
        ASSERT_TRUE(group) << type << " lost its title";
        EXPECT_NE(group->title->GetText().find(titleSize), std::string::npos) << group->title->GetText();
        EXPECT_EQ(group->fieldLayout->CellSize(), Engine::Vector2(400, 200)) << type;
    }
    EXPECT_EQ(panel->Minions().size(), 3u);
}
