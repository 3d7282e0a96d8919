#pragma once
// VesperGUI: the console's panel. A header with three tabs (Agents, Logs,
// Infos) and a button that shows and hides it. The Agents tab holds one
// foldable group (Minion) for each registered component with marked
// members, a widget for each marked field and method; the Logs tab the
// captured messages and the button that mails them; the Infos tab facts
// about the application and the device. While it shows, game time can stop.
//
// The panel removes itself when it starts, unless the run keeps the console
// (`garage --console`).

#include <string>
#include <vector>

#include "debug/agent.h"
#include "debug/vesper.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/routine.h"

namespace BriskTools::Vesper {

class ColorPicker;
class Email;
class Logs;
class Settings;
class VesperGUI;

/// Whether this run keeps the console's panel (the panel otherwise removes
/// itself as it starts).
bool KeepsConsole();
void SetKeepsConsole(bool keep);

/// One group of the Agents tab: a registered component's widgets.
class Minion final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Minion>& type);

    /// Hides (true) or shows the group's widgets; the arrow turns with it.
    void Fold(bool value);
    /// The group's header button.
    void ToggleFold();

    Engine::Ref<VesperGUI> manager;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::RectTransform> self;
    Engine::Ref<Engine::RectTransform> fieldHolder;
    Engine::Ref<Engine::GridLayoutGroup> fieldLayout;
    std::vector<Engine::Ref<Agent>> agents;
    Engine::Ref<Engine::RectTransform> foldIconRT;
    bool folded = false;
    /// The registered component the group was built for: a resize titles
    /// the group after it, whatever groups went or were skipped before it.
    Vesper::Entry source;
};

/// One row of the Infos tab.
class InfoGroupUI final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<InfoGroupUI>& type);
    Engine::Ref<Engine::Text> infoNameText;
    Engine::Ref<Engine::Text> infoValueText;
};

/// The Infos tab's rows.
class Infos final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Infos>& type);
    void Clear();
    InfoGroupUI* Create(const std::string& infoName, const std::string& infoContent);

    Engine::Ref<Engine::SceneObject> rowTemplate;
    Engine::Ref<Engine::Font> font;
    std::vector<Engine::Ref<InfoGroupUI>> groups;
};

class VesperGUI final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VesperGUI>& type);

    void Toggle();
    void Show();
    void Hide();
    void OpenAgents();
    void OpenLogs();
    void OpenInfos();
    /// Rebuilds every group and widget from a fresh scan.
    void Refresh();
    void Clear();
    /// The widget a marked field gets, set up and bound; none for a kind
    /// without one.
    ::BriskTools::Vesper::Agent* Agent(Engine::Component& component, const std::string& field,
                                       const Vesper::Command& attribute);
    /// A copy of a widget template with no parent.
    ::BriskTools::Vesper::Agent* Create(const Engine::SceneObject& agentTemplate);
    void CallRebuild();
    void RebuildContent();
    void Resize(float size);
    void Destroy(Minion* m);
    void Destroy(::BriskTools::Vesper::Agent* a);
    /// Lifts one widget out of the panel, half the screen wide, and hides
    /// the panel; UnFocus puts it back and shows the panel again.
    void Focus(Engine::RectTransform* rect);
    void UnFocus();
    bool Focusing() const { return static_cast<bool>(focused); }
    void SendLogs();
    void ToggleHideButton();

    bool Shown() const { return shown; }
    const std::vector<Engine::Ref<Minion>>& Minions() const { return minions; }
    ::BriskTools::Vesper::Settings* GetSettings() const;
    ColorPicker* GetColorPicker() const;

    // Widget templates, one a kind, and the group's.
    Engine::Ref<Engine::SceneObject> toggleAgent, fieldAgent, dropAgent, sliderAgent, counterAgent, vectorAgent,
        colorAgent, methodAgent, minionAgent;
    Engine::Ref<Engine::SceneObject> logsPanel;
    Engine::Ref<Engine::RectTransform> self, content, agentsPanel, header;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Logs> logs;
    Engine::Ref<Infos> infos;
    Engine::Ref<ColorPicker> colorPicker;
    Engine::Ref<Engine::Image> agentsButtonImage, logsButtonImage, infosButtonImage;
    Engine::Ref<Engine::SceneObject> sendButton;
    Engine::Ref<Engine::Image> closeButtonImage;
    Engine::Ref<Engine::Text> closeButtonText;
    Engine::Ref<::BriskTools::Vesper::Settings> settings;
    Engine::Ref<Email> email;
    bool sendWithScreenshot = false;

    std::string lineBreak = "<br/>";
    /// The time scale that Hide restores; the game manager's DebugSpeed writes it too.
    float previousTimeScale = 0;

private:
    void Start() override;
    Engine::Routine Rebuild();
    std::string Title(float titleSize, const Vesper::Entry& entry) const;
    void SelectTab(Engine::Image* selected);

    bool shown = false;
    std::vector<Engine::Ref<Minion>> minions;
    Engine::Ref<Engine::RectTransform> focused;
    Engine::Ref<Engine::Transform> parent;
    int index = 0;
    float width = 0;
};

}  // namespace BriskTools::Vesper
