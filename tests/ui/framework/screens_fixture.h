/*
 * Gives screen tests a small world made of JSON files: the fixture's constructor registers the
 * probe types and writes their fades and templates, and Boot() writes the scene that lists those
 * templates, then starts the run. Assets a test adds itself must be written before they are loaded
 * by name. The probes report their show and hide hooks to one list shared through Calls(), which
 * the constructor empties so that a test sees just its own entries. The helpers after Boot() read
 * the live registry and need a booted scene.
 */
#pragma once
// A boot scene with a screen registry and three probe screens made from
// templates, each 400 x 800, with 0.25 s fades as the default transitions.
#include <string>
#include <vector>

#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "tests/game/game_fixture.h"
#include "ui/framework/menu.h"
#include "ui/framework/menu_manager.h"
#include "ui/framework/transitions/transition.h"

namespace UiTests {

using BriskTools::Menus::Menu;
using BriskTools::Menus::MenuManager;

/// What the probe screens did, in order: "ProbeA.OnShowStart", ...
inline std::vector<std::string>& Calls() {
    // A static inside an inline function is one object for the whole program, so the probes and
    // the tests of every source file see the same list.
    static std::vector<std::string> calls;
    return calls;
}

// T is the concrete probe and is handed on to MenuOf<T>, which gives each probe its own
// Instance().
template <class T>
class Probe : public BriskTools::Menus::MenuOf<T> {
public:
    static void Describe(Engine::TypeBuilder<Probe>& type) {
        // The word template is required here: type depends on T, and without it the < after Base
        // would be read as less-than.
        type.Name("UiTests.Probe").template Base<BriskTools::Menus::MenuOf<T>>();
    }

protected:
    void OnShowStart() override { Note("OnShowStart"); }
    void OnShowEnd() override { Note("OnShowEnd"); }
    void OnHideStart() override { Note("OnHideStart"); }
    void OnHideEnd() override { Note("OnHideEnd"); }

private:
    // ID() comes from a base class that depends on T, so it is found only through this->.
    void Note(const char* what) { Calls().push_back(this->ID() + "." + what); }
};

class ProbeA final : public Probe<ProbeA> {
public:
    // Screen() writes the component type as "Menus." plus the id, so this name and the id passed
    // there have to change together.
    static void Describe(Engine::TypeBuilder<ProbeA>& type) { type.Name("Menus.ProbeA").Base<Probe<ProbeA>>(); }
};
class ProbeB final : public Probe<ProbeB> {
public:
    static void Describe(Engine::TypeBuilder<ProbeB>& type) { type.Name("Menus.ProbeB").Base<Probe<ProbeB>>(); }
};
class ProbeTransient final : public Probe<ProbeTransient> {
public:
    static void Describe(Engine::TypeBuilder<ProbeTransient>& type) {
        type.Name("Menus.ProbeTransient").Base<Probe<ProbeTransient>>();
    }
};

struct ScreensFixture : GameTests::GameFixture {
    ScreensFixture() {
        Engine::TypeRegistry::Register<ProbeA>();
        Engine::TypeRegistry::Register<ProbeB>();
        Engine::TypeRegistry::Register<ProbeTransient>();
        Calls().clear();
        // Gives just a duration and leaves the alphas to the defaults of Fade, while FadeOut
        // spells out its way from 1 to 0.
        Asset("FadeIn", "Fade", R"({"_duration": 0.25})");
        Asset("FadeOut", "Fade", R"({"_duration": 0.25, "_fromAlpha": 1, "_toAlpha": 0})");
        Screen("ProbeA");
        Screen("ProbeB");
        // The class is like the other two; what sets it apart is this extra field in its template.
        Screen("ProbeTransient", R"(, "InstanceMode": "Transient")");
    }

    // The fields are pasted in as they are, so they must be a complete JSON object, "{}" at the
    // least.
    void Asset(const std::string& name, const std::string& kind, const std::string& fields) {
        WriteFile(content / "assets" / (name + ".json"),
                  R"({"type": "BriskTools.Menus.Transitions.)" + kind + R"(", "fields": )" + fields + "}");
    }
    // The id serves as file name, object name and type name. The basics text is pasted after the
    // Body entry, so it is either empty or starts with a comma.
    void Screen(const std::string& id, const std::string& basics = "") {
        WriteFile(content / "templates" / (id + ".json"), R"({"name": ")" + id + R"(", "components": [
            {"type": "Engine.Canvas"},
            {"type": "Menus.)" + id + R"(", "fields": {"basics": {"Body": {"$ref": "body"})" +
                                                              basics + R"(}}}],
          "children": [{"name": "Body", "id": "body", "components": [
            {"type": "Engine.RectTransform", "fields": {"sizeDelta": [400, 800]}},
            {"type": "Engine.CanvasGroup"},
            {"type": "Engine.Image"},
            {"type": "BriskTools.Menus.Body", "fields": {"rectTransform": {"$ref": "body"}, "canvasGroup": {"$ref": "body"}}}
          ]}]})");
    }
    /// Starts a run on a boot scene holding the registry (with these extra
    /// registry fields) and whatever objects follow.
    void Boot(const std::string& registryFields = R"("_defaultTransitionIn": {"$asset": "FadeIn"},
                                                       "_defaultTransitionOut": {"$asset": "FadeOut"})",
              const std::string& objects = "") {
        // The comma before the registry fields is added only when there are some, which keeps
        // Boot("") valid JSON. The objects text brings its own leading comma.
        WriteFile(content / "scenes" / "Boot.json", R"({"objects": [
            {"name": "Menus", "components": [{"type": "BriskTools.Menus.MenuManager", "fields": {
                "_menusTemplates": [{"$template": "ProbeA"}, {"$template": "ProbeB"}, {"$template": "ProbeTransient"}])" +
                                                        (registryFields.empty() ? "" : ", " + registryFields) +
                                                        R"(}}]})" + objects + "]}");
        Restart();
        Engine::EventSystem::Get();
        rt->Scenes().LoadBoot("Boot");
        Frame(2);
        // A failed ASSERT returns from the function it stands in, which is why Boot() has to
        // return void.
        ASSERT_TRUE(Registry()) << (Errors().empty() ? "" : Errors().front());
    }
    MenuManager* Registry() const { return MenuManager::Existing(); }
    int Blocks() const { return Registry()->BlockCount(); }
    bool BlockerOn() const { return Registry()->Blocker()->ActiveSelf(); }
    static float Alpha(Menu& m) { return m.BodyGroup()->Alpha(); }
    /// Plays frames of 1/60 s for about that many seconds.
    void Seconds(float s) { Frame(static_cast<int>(s * 60 + 0.5f)); }
};

}  // namespace UiTests
