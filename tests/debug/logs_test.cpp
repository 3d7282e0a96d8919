#include "debug/logs.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/scene_object.h"
#include "tests/game/game_fixture.h"

using BriskTools::Vesper::Logs;
using BriskTools::Vesper::LogType;
using Engine::Ref;
using Engine::SceneObject;

namespace {

/// A log view with a line template and filter buttons for errors, warnings
/// and plain logs.
struct LogsTest : GameTests::GameFixture {
    Logs* logs = nullptr;
    Engine::RectTransform* holder = nullptr;

    void SetUp() override { Restart(); }

    /// shown: the types whose filters start shown (Initialize flips each).
    Logs& Make(LogType severity, std::initializer_list<LogType> shown) {
        SceneObject& view = SceneObject::Create("LogView");
        view.AddComponent<Engine::Canvas>();
        view.AddComponent<Engine::RectTransform>();
        SceneObject& holderObject = SceneObject::Create("Lines", &view.GetTransform());
        holder = &holderObject.AddComponent<Engine::RectTransform>();
        SceneObject& line = SceneObject::Create("Line", &view.GetTransform());
        line.AddComponent<Engine::RectTransform>();
        line.AddComponent<Engine::Text>();
        line.SetActive(false);
        logs = &view.AddComponent<Logs>();
        logs->lineTemplate = Ref<SceneObject>(&line);
        logs->holder = Ref<Engine::RectTransform>(holder);
        logs->severity = severity;
        logs->date = false;
        logs->trace = false;
        for (LogType t : {LogType::Error, LogType::Warning, LogType::Log}) {
            SceneObject& button = SceneObject::Create("Filter", &view.GetTransform());
            Logs::Filter f;
            f.type = t;
            f.image = Ref<Engine::Image>(&button.AddComponent<Engine::Image>());
            f.text =
                Ref<Engine::Text>(&SceneObject::Create("Count", &button.GetTransform()).AddComponent<Engine::Text>());
            f.active = std::find(shown.begin(), shown.end(), t) == shown.end();
            logs->filters.push_back(f);
        }
        logs->Initialize();
        Frame();
        return *logs;
    }

    /// The line texts in the holder, top first.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (Engine::Transform* child : holder->GetTransform().Children())
            if (!child->GetObject().IsDestroyPending())
                if (auto* t = child->GetObject().GetComponent<Engine::Text>()) out.push_back(t->GetText());
        return out;
    }
};

}  // namespace

TEST_F(LogsTest, TheSeverityThresholdKeepsOnlyTypesUpToIt) {
    const struct {
        LogType severity;
        size_t kept;
    } cases[] = {{LogType::Error, 1}, {LogType::Warning, 2}, {LogType::Log, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.severity));
        Restart();
        Logs& l = Make(c.severity, {LogType::Error, LogType::Warning, LogType::Log});
        Engine::Log::Error("broken");
        Engine::Log::Warning("odd");
        Engine::Log::Info("fine");
        ASSERT_EQ(l.Items().size(), c.kept);
        EXPECT_EQ(l.Items()[0].type, LogType::Error);
        EXPECT_EQ(l.Items()[0].message, "broken");
        int counted = 0;
        for (const Logs::Filter& f : l.Filters()) counted += f.count;
        EXPECT_EQ(counted, static_cast<int>(c.kept));  // a dropped message is not counted either
    }
}

TEST_F(LogsTest, AHiddenTypeIsKeptAndCountedButDrawnOnlyOnceShown) {
    Logs& l = Make(LogType::Log, {LogType::Error});
    Engine::Log::Warning("cold tyres");
    ASSERT_EQ(l.Items().size(), 1u);
    Logs::Filter* warnings = nullptr;
    ASSERT_TRUE(l.TryGetFilter(LogType::Warning, warnings));
    EXPECT_EQ(warnings->count, 1);
    EXPECT_EQ(warnings->text->GetText(), "1");
    EXPECT_EQ(warnings->image->GetColor(), l.inactiveColor);
    Frame(2);
    EXPECT_TRUE(Lines().empty());

    l.ToggleFilter(1);
    EXPECT_EQ(warnings->image->GetColor(), l.activeColor);
    EXPECT_TRUE(Lines().empty());  // drawn one frame later
    Frame();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"<b><sprite name=warning> cold tyres</b>"}));
    EXPECT_FALSE(l.ToggleFilter(LogType::Warning));
    Frame();
    EXPECT_TRUE(Lines().empty());
}

TEST_F(LogsTest, ARedrawAddsOneLinePerFrameOldestFirstNewestOnTop) {
    Logs& l = Make(LogType::Log, {LogType::Log});
    for (const char* m : {"first", "second", "third"}) Engine::Log::Info(m);
    EXPECT_EQ(Lines().size(), 3u);  // each is drawn as it comes
    int passes = 0;
    l.onDraw.Add(&l, [&passes] { ++passes; });

    l.Refresh();
    Frame();  // the old lines go at the end of the frame
    EXPECT_EQ(Lines(), (std::vector<std::string>{"<b><sprite name=log> first</b>"}));
    Frame();
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_EQ(passes, 0);
    Frame();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"<b><sprite name=log> third</b>", "<b><sprite name=log> second</b>",
                                                 "<b><sprite name=log> first</b>"}));
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(l.Texts().size(), 3u);
}

TEST_F(LogsTest, RedrawAndResizeSurviveListsEmptiedDuringTheirWait) {
    Logs& l = Make(LogType::Log, {LogType::Log});
    for (const char* m : {"a", "b", "c", "d"}) Engine::Log::Info(m);

    l.Refresh();
    Frame();
    l.ClearItems();  // a redraw is under way with three entries to go
    Frame(4);
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_TRUE(l.Items().empty());
    for (const Logs::Filter& f : l.Filters()) EXPECT_EQ(f.count, 0);

    for (const char* m : {"e", "f", "g"}) Engine::Log::Info(m);
    l.Resize(40);
    Frame();
    l.Close();  // the resize still has lines to go
    Frame(4);
    EXPECT_TRUE(l.Texts().empty());
    EXPECT_TRUE(Lines().empty());

    l.Open();
    Frame(3);
    l.Resize(30);
    Frame(3);
    ASSERT_EQ(l.Texts().size(), 3u);
    for (const auto& t : l.Texts()) EXPECT_EQ(t->FontSize(), 30);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LogsTest, TheLineAndMailFormsFollowTheSettingsAndEscapeTheMessage) {
    Logs& l = Make(LogType::Exception, {});
    Logs::Log entry;
    entry.date = {2026, 12, 30, 14, 5, 9};
    entry.message = "<img src=x onerror='alert(1)'> & \"more\"";
    entry.trace = "at <Car>";
    const struct {
        LogType type;
        std::string sprite;
    } types[] = {{LogType::Error, "<sprite name=error>"},
                 {LogType::Exception, "<sprite name=error>"},
                 {LogType::Warning, "<sprite name=warning>"},
                 {LogType::Log, "<sprite name=log>"},
                 {LogType::Assert, ""}};
    for (const auto& c : types) {
        entry.type = c.type;
        EXPECT_EQ(entry.Build(), c.sprite +
                                     " [14:5:9] &lt;img src=x onerror=&#39;alert(1)&#39;&gt; &amp; &quot;more&quot;"
                                     "<br/>at &lt;Car&gt;");
    }
    entry.type = LogType::Warning;
    l.type = l.date = l.trace = true;
    EXPECT_EQ(l.Build(entry), "<b><sprite name=warning> [14:5:9] " + entry.message + "</b>\nat <Car>");
    l.type = l.date = l.trace = false;
    EXPECT_EQ(l.Build(entry), "<b>" + entry.message + "</b>");
}

TEST_F(LogsTest, ADestroyedViewStopsHearingTheLog) {
    Logs& l = Make(LogType::Log, {LogType::Log});
    l.GetObject().Destroy();
    Frame();
    Engine::Log::Error("after the view");  // would reach a destroyed component
    Frame();
    EXPECT_EQ(Errors().size(), 1u);
}
