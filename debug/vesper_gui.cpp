/*
 * Builds and drives the console panel. Show calls Refresh, which scans the registry and makes one
 * foldable group per live component, holding a widget for each marked method and field it can
 * present; the layout is rebuilt a frame later. The tab openers switch between these groups, the
 * logs and the application details. Focus lifts one rect out of the panel and hides the rest until
 * UnFocus puts it back. The groups, the settings asset and the saved time scale are shared by
 * these paths, and Show and Hide have to alternate for the time scale to survive.
 */
#include "debug/vesper_gui.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "debug/agents.h"
#include "debug/color_picker.h"
#include "debug/email.h"
#include "debug/logs.h"
#include "debug/value_text.h"
#include "debug/vesper_settings.h"
#include "engine/camera/screen.h"
#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"
#include "engine/tween/tween.h"

namespace BriskTools::Vesper {

namespace {

struct ConsoleRun {
    bool keep = false;
};

/// What a field holds, for the line about a field with no widget.
const char* KindName(Engine::FieldKind kind) {
    switch (kind) {
        case Engine::FieldKind::Ref: return "reference";
        case Engine::FieldKind::List: return "list";
        case Engine::FieldKind::Struct: return "record";
        case Engine::FieldKind::Curve: return "curve";
        case Engine::FieldKind::Event: return "event";
        case Engine::FieldKind::Vector: return "vector";
        default: return "value";
    }
}

}  // namespace

bool KeepsConsole() {
    return Engine::Runtime::Current().GetStorage().Get<ConsoleRun>().keep;
}
// Has to be set before the panel's Start runs. The flag begins as false, and Start destroys a
// panel that finds it so.
void SetKeepsConsole(bool keep) {
    Engine::Runtime::Current().GetStorage().Get<ConsoleRun>().keep = keep;
}

// ---- Minion --------------------------------------------------------------------

void Minion::Describe(Engine::TypeBuilder<Minion>& type) {
    type.Name("BriskTools.Vesper.Minion").Base<Engine::Component>();
    type.Field("title", &Minion::title)
        .Field("self", &Minion::self)
        .Field("fieldHolder", &Minion::fieldHolder)
        .Field("fieldLayout", &Minion::fieldLayout)
        .Field("foldIconRT", &Minion::foldIconRT)
        .Field("folded", &Minion::folded);
    type.Method("ToggleFold", &Minion::ToggleFold);
}

// Hides or shows the widgets by switching their objects, and turns the icon by 90 degrees when
// folded. It does not touch the layout: ToggleFold asks for that itself, and Refresh does so once
// for all groups.
void Minion::Fold(bool value) {
    for (auto& a : agents)
        if (a) a->GetObject().SetActive(!value);
    folded = value;
    if (Engine::RectTransform* icon = foldIconRT.Get())
        icon->GetTransform().SetLocalEulerAngles({0, 0, value ? 90.0f : 0.0f});
}

void Minion::ToggleFold() {
    Fold(!folded);
    if (Engine::RectTransform* rt = self.Get()) rt->Refresh();
    if (VesperGUI* panel = manager.Get()) panel->CallRebuild();
}

// ---- Infos ---------------------------------------------------------------------

void InfoGroupUI::Describe(Engine::TypeBuilder<InfoGroupUI>& type) {
    type.Name("BriskTools.Vesper.InfoGroupUI").Base<Engine::Component>();
    type.Field("infoNameText", &InfoGroupUI::infoNameText).Field("infoValueText", &InfoGroupUI::infoValueText);
}

void Infos::Describe(Engine::TypeBuilder<Infos>& type) {
    type.Name("BriskTools.Vesper.Infos").Base<Engine::Component>();
    type.Field("rowTemplate", &Infos::rowTemplate).Field("font", &Infos::font);
}

// The row objects are destroyed first, while the references still lead to them; the list is
// emptied after.
void Infos::Clear() {
    for (auto& g : groups)
        if (g) g->GetObject().Destroy();
    groups.clear();
}

// Copies the row template under this object and fills in both texts. Returns null when there is no
// template or the copy carries no InfoGroupUI; only rows that succeed are remembered for Clear.
InfoGroupUI* Infos::Create(const std::string& infoName, const std::string& infoContent) {
    const Engine::SceneObject* row = rowTemplate.Get();
    if (!row) return nullptr;
    Engine::SceneObject& copy = Engine::Instantiate(*row, &GetTransform());
    InfoGroupUI* group = copy.GetComponent<InfoGroupUI>();
    if (!group) return nullptr;
    for (Engine::Text* t : {group->infoNameText.Get(), group->infoValueText.Get()})
        if (t && font) t->SetFont(font.Get());
    copy.SetActive(true);
    if (Engine::Text* t = group->infoNameText.Get()) t->SetText(infoName);
    if (Engine::Text* t = group->infoValueText.Get()) t->SetText(infoContent);
    groups.emplace_back(group);
    return group;
}

// ---- VesperGUI -----------------------------------------------------------------

void VesperGUI::Describe(Engine::TypeBuilder<VesperGUI>& type) {
    type.Name("BriskTools.Vesper.VesperGUI").Base<Engine::Component>();
    type.Field("toggleAgent", &VesperGUI::toggleAgent)
        .Field("fieldAgent", &VesperGUI::fieldAgent)
        .Field("dropAgent", &VesperGUI::dropAgent)
        .Field("sliderAgent", &VesperGUI::sliderAgent)
        .Field("counterAgent", &VesperGUI::counterAgent)
        .Field("vectorAgent", &VesperGUI::vectorAgent)
        .Field("colorAgent", &VesperGUI::colorAgent)
        .Field("methodAgent", &VesperGUI::methodAgent)
        .Field("minionAgent", &VesperGUI::minionAgent)
        .Field("logsPanel", &VesperGUI::logsPanel)
        .Field("self", &VesperGUI::self)
        .Field("content", &VesperGUI::content)
        .Field("agentsPanel", &VesperGUI::agentsPanel)
        .Field("header", &VesperGUI::header)
        .Field("background", &VesperGUI::background)
        .Field("logs", &VesperGUI::logs)
        .Field("infos", &VesperGUI::infos)
        .Field("colorPicker", &VesperGUI::colorPicker)
        .Field("agentsButtonImage", &VesperGUI::agentsButtonImage)
        .Field("logsButtonImage", &VesperGUI::logsButtonImage)
        .Field("infosButtonImage", &VesperGUI::infosButtonImage)
        .Field("sendButton", &VesperGUI::sendButton)
        .Field("closeButtonImage", &VesperGUI::closeButtonImage)
        .Field("closeButtonText", &VesperGUI::closeButtonText)
        .Field("settings", &VesperGUI::settings)
        .Field("email", &VesperGUI::email)
        .Field("sendWithScreenshot", &VesperGUI::sendWithScreenshot);
    type.Method("Toggle", &VesperGUI::Toggle)
        .Method("OpenAgents", &VesperGUI::OpenAgents)
        .Method("OpenLogs", &VesperGUI::OpenLogs)
        .Method("OpenInfos", &VesperGUI::OpenInfos)
        .Method("CallRebuild", &VesperGUI::CallRebuild)
        .Method("Resize", &VesperGUI::Resize)
        .Method("SendLogs", &VesperGUI::SendLogs)
        .Method("UnFocus", &VesperGUI::UnFocus)
        .Method("ToggleHideButton", &VesperGUI::ToggleHideButton, {"Vesper.Command"});
}

::BriskTools::Vesper::Settings* VesperGUI::GetSettings() const {
    return settings.Get();
}
ColorPicker* VesperGUI::GetColorPicker() const {
    return colorPicker.Get();
}

// The early return matters: a panel that is not kept must not go on to start the log capture or
// fill the picker.
void VesperGUI::Start() {
    if (!KeepsConsole()) {
        GetObject().Destroy();
        return;
    }
    // A kept panel starts the log capture and fills the picker's palette row.
    if (Logs* l = logs.Get()) l->Initialize();
    if (ColorPicker* picker = colorPicker.Get()) picker->Initialize();
}

// Ignored while a rect is focused, because the panel is then hidden on purpose and UnFocus will
// call Show itself.
void VesperGUI::Toggle() {
    if (Focusing()) return;
    if (shown)
        Hide();
    else
        Show();
}

// The widgets are rebuilt on every showing, so components subscribed or destroyed since the last
// one are picked up here.
void VesperGUI::Show() {
    Refresh();
    if (Engine::RectTransform* h = header.Get()) h->GetObject().SetActive(true);
    if (Engine::Image* b = background.Get()) b->GetObject().SetActive(true);
    shown = true;
    if (Engine::Text* t = closeButtonText.Get()) {
        t->GetObject().SetActive(true);
        t->SetText("Close");
    }
    const ::BriskTools::Vesper::Settings* s = settings.Get();
    if (Engine::Image* i = closeButtonImage.Get(); i && s) i->SetColor(s->back);
    // The running scale is saved before it is set to 0, and Hide puts it back: a game at 0.5 stops
    // and then resumes at 0.5. A second Show without a Hide between them would save 0 as the scale
    // to return to. A missing settings asset counts as a wish to freeze.
    if (!s || s->freezeTime) {
        previousTimeScale = Engine::Time::Scale();
        Engine::Time::SetScale(0);
    }
}

// The groups are left in place, only out of sight; the next Show replaces them through Refresh.
// The colour picker is closed as well, so it does not outlast the panel.
void VesperGUI::Hide() {
    if (Engine::RectTransform* h = header.Get()) h->GetObject().SetActive(false);
    if (Engine::Image* b = background.Get()) b->GetObject().SetActive(false);
    if (ColorPicker* picker = colorPicker.Get()) picker->Hide();
    shown = false;
    const ::BriskTools::Vesper::Settings* s = settings.Get();
    const bool hideButton = s && s->hideButton;
    if (Engine::Text* t = closeButtonText.Get()) t->SetText(hideButton ? "" : "Vesper");
    // A hidden button is only made fully transparent and its text emptied. Its object stays
    // active.
    if (Engine::Image* i = closeButtonImage.Get())
        i->SetColor(hideButton ? Engine::Color{0, 0, 0, 0} : (s ? s->front : Engine::Color::White()));
    if (!s || s->freezeTime) Engine::Time::SetScale(previousTimeScale);
}

// Colours the chosen tab's button with the front colour and the others with the dark one. Without
// a settings asset there are no colours to take, so the buttons keep theirs.
void VesperGUI::SelectTab(Engine::Image* selected) {
    const ::BriskTools::Vesper::Settings* s = settings.Get();
    if (!s) return;
    for (Engine::Image* i : {agentsButtonImage.Get(), logsButtonImage.Get(), infosButtonImage.Get()})
        if (i) i->SetColor(i == selected ? s->front : s->dark);
}

// Each of the three openers sets the state of every tab's panel, not just its own, so they can be
// called in any order and repeatedly. The send button is active on the logs tab only.
void VesperGUI::OpenAgents() {
    SelectTab(agentsButtonImage.Get());
    if (Engine::RectTransform* p = agentsPanel.Get()) p->GetObject().SetActive(true);
    if (Engine::SceneObject* l = logsPanel.Get()) l->SetActive(false);
    if (Engine::SceneObject* b = sendButton.Get()) b->SetActive(false);
    if (Infos* i = infos.Get()) i->GetObject().SetActive(false);
    if (Logs* l = logs.Get()) l->Close();
}

void VesperGUI::OpenLogs() {
    SelectTab(logsButtonImage.Get());
    if (Engine::RectTransform* p = agentsPanel.Get()) p->GetObject().SetActive(false);
    if (Engine::SceneObject* l = logsPanel.Get()) l->SetActive(true);
    if (Engine::SceneObject* b = sendButton.Get()) b->SetActive(true);
    if (Infos* i = infos.Get()) i->GetObject().SetActive(false);
    if (Logs* l = logs.Get()) l->Open();
}

void VesperGUI::OpenInfos() {
    SelectTab(infosButtonImage.Get());
    if (Engine::RectTransform* p = agentsPanel.Get()) p->GetObject().SetActive(false);
    if (Engine::SceneObject* l = logsPanel.Get()) l->SetActive(false);
    if (Engine::SceneObject* b = sendButton.Get()) b->SetActive(false);
    Infos* i = infos.Get();
    if (i) i->GetObject().SetActive(true);
    if (Logs* l = logs.Get()) l->Close();
    if (!i) return;
    // The old rows go before new ones are made; otherwise each visit to the tab would add the
    // whole list again.
    i->Clear();
    const Engine::ApplicationInfo& app = Engine::ApplicationInfo::Current();
    i->Create("ProductName", app.productName);
    i->Create("ProductVersion", app.version);
    i->Create("ProductID", app.identifier);
    i->Create("BuildGUID", app.buildGuid);
    i->Create("Company", app.companyName);
    i->Create("Target Frame Rate", NumberText(static_cast<int64_t>(app.targetFrameRate)));
    i->Create("Internet Reachability", app.reachability);
    i->Create("DeviceID", app.deviceId);
    i->Create("Platform", app.platform);
    i->Create("EngineVersion", app.engineVersion);
    // A fixed text, unlike the rows above, which are read from the application info.
    i->Create("BRISKBUILD", "Softlaunch");
}

// Wraps the type's full name in rich text for size and bold. With size 0.75 and a header font of
// 21 the title size is 15.75. An entry without a type gives an empty name.
std::string VesperGUI::Title(float titleSize, const Vesper::Entry& entry) const {
    return fmt::format("<size={}><b>{}</b></size>", NumberText(titleSize), entry.type ? entry.type->fullName : "");
}

void VesperGUI::Clear() {
    for (auto& m : minions)
        if (m) m->GetObject().Destroy();
    minions.clear();
}

// Throws away the old groups and builds new ones from a fresh scan. References to earlier groups
// or widgets read empty once those are destroyed, so callers should not hold on to them across a
// call.
void VesperGUI::Refresh() {
    Clear();
    if (Engine::RectTransform* rt = self.Get()) {
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
        rt->GetTransform().SetAsLastSibling();
    }
    const ::BriskTools::Vesper::Settings* s = settings.Get();
    const float size = s ? s->size : 0.75f;
    const float titleSize = size * (s ? s->headerFontSize : 21);
    const std::vector<Vesper::Entry> registered = Vesper::Components();
    // Has to come before the loop: it clears and refills the very list the loop walks. For the
    // same reason nothing inside the loop may start another scan.
    Vesper::Scan(registered);
    const Engine::SceneObject* groupTemplate = minionAgent.Get();
    Engine::RectTransform* holder = content.Get();
    for (const Vesper::Minion& record : Vesper::Minions()) {
        if (!groupTemplate || !holder) break;
        // The registry keeps a component that has been destroyed; it has
        // nothing left to show or to run.
        Engine::Component* component = record.component.component.Get();
        if (!component) continue;
        Engine::SceneObject& copy = Engine::Instantiate(*groupTemplate, &holder->GetTransform());
        Minion* group = copy.GetComponent<Minion>();
        if (!group) continue;
        group->manager = Engine::Ref<VesperGUI>(this);
        // Each group carries its own entry, because groups and registry records do not line up by
        // position; Resize takes the title from here.
        group->source = record.component;
        if (Engine::Text* t = group->title.Get()) t->SetText(Title(titleSize, record.component));
        for (const Vesper::MethodReference& method : record.methods) {
            if (!method.info || !methodAgent) continue;
            // Method widgets go directly under the group, while field widgets are moved into its
            // field holder further down, where the grid arranges them.
            Engine::Transform* under = group->self ? &group->self->GetTransform() : &copy.GetTransform();
            Engine::SceneObject& widgetCopy = Engine::Instantiate(*methodAgent.Get(), under);
            auto* widget = widgetCopy.GetComponent<MethodAgent>();
            if (!widget) {
                Engine::Log::Error("Something went wrong when referencing {}", method.info->name);
                widgetCopy.Destroy();
                continue;
            }
            widgetCopy.SetActive(true);
            widget->manager = Engine::Ref<Minion>(group);
            widget->Load(*method.info, *component, method.attribute);
            group->agents.emplace_back(widget);
        }
        for (const Vesper::FieldReference& f : record.fields) {
            ::BriskTools::Vesper::Agent* widget = Agent(*component, f.field, f.attribute);
            // Null covers several cases: a kind with no widget, a field name the type does not
            // know, or a template that is missing or has no agent on it. The field is logged and
            // skipped, and the rest of the group is still built.
            if (!widget) {
                const Engine::FieldInfo* info = component->Type().FindField(f.field);
                Engine::Log::Error("{} isn't supported (yet) in the Vesper inspector.",
                                   info ? KindName(info->kind) : "value");
                continue;
            }
            widget->GetObject().SetActive(true);
            // The widget's own Load has already run inside Agent by now, so Load cannot count on
            // the manager or on these settings being present.
            widget->manager = Engine::Ref<Minion>(group);
            if (s) widget->Settings(*s);
            // Its own scale stays 1 under the holder, so that it takes the
            // canvas's scale as the rest of the panel does; the grid places it.
            if (Engine::RectTransform* fh = group->fieldHolder.Get())
                widget->GetTransform().SetParent(&fh->GetTransform(), false);
            group->agents.emplace_back(widget);
        }
        // The cells scale with the size setting: 0.75 gives 300 by 150.
        if (Engine::GridLayoutGroup* grid = group->fieldLayout.Get()) grid->SetCellSize({size * 400, size * 200});
        copy.SetActive(true);
        // Groups start folded. This has to follow both loops, since Fold only reaches widgets
        // already in the agents list.
        group->Fold(true);
        minions.emplace_back(group);
    }
    CallRebuild();
}

::BriskTools::Vesper::Agent* VesperGUI::Create(const Engine::SceneObject& agentTemplate) {
    Engine::SceneObject& copy = Engine::Instantiate(agentTemplate, nullptr);
    ::BriskTools::Vesper::Agent* agent = copy.GetComponent<::BriskTools::Vesper::Agent>();
    if (!agent) copy.Destroy();
    return agent;
}

::BriskTools::Vesper::Agent* VesperGUI::Agent(Engine::Component& component, const std::string& field,
                                              const Vesper::Command& attribute) {
    const Engine::FieldInfo* info = component.Type().FindField(field);
    if (!info) return nullptr;
    Engine::WriteContext ctx;
    // The value is read in its JSON form, so the choice of widget can depend on what the field
    // holds now as well as on its kind and mark.
    const Engine::Json current = info->write(static_cast<const Engine::Entity*>(&component), ctx);
    ::BriskTools::Vesper::Agent* widget = nullptr;
    // Sets the outer widget and also returns it, so a case can test it in place. With no template
    // it leaves null, which the check after the switch turns into a null result.
    auto make = [&](const Engine::Ref<Engine::SceneObject>& t) {
        widget = t ? Create(*t.Get()) : nullptr;
        return widget;
    };
    switch (ChooseFieldAgent(info->kind, current, attribute)) {
        case AgentKind::Slider:
            if (make(sliderAgent))
                if (auto* s = dynamic_cast<SliderAgent*>(widget)) {
                    // The limits come from the pair that matches the field's kind: an int field
                    // marked "Vesper.Command.RangeInt:-10,10" loads -10 and 10 as floats. A range
                    // mark of the other type leaves this pair at 0,0.
                    if (info->kind == Engine::FieldKind::Int)
                        s->Load(static_cast<float>(attribute.rangeInt.first),
                                static_cast<float>(attribute.rangeInt.second));
                    else
                        s->Load(attribute.rangeFloat.first, attribute.rangeFloat.second);
                }
            break;
        case AgentKind::InputField: make(fieldAgent); break;
        case AgentKind::Drop: make(dropAgent); break;
        case AgentKind::Vector: make(vectorAgent); break;
        case AgentKind::Counter:
            if (make(counterAgent))
                if (auto* counter = dynamic_cast<CounterAgent*>(widget))
                    counter->Load(info->kind == Engine::FieldKind::Int ? static_cast<float>(attribute.stepInt)
                                                                       : attribute.stepFloat);
            break;
        case AgentKind::Toggle: make(toggleAgent); break;
        case AgentKind::Color: make(colorAgent); break;
        default: return nullptr;
    }
    if (!widget) return nullptr;
    widget->GetObject().SetActive(true);
    widget->target = Engine::Ref<Engine::Component>(&component);
    // On a field, the description is the name of a method to run after each edit. The bare mark
    // has an empty one, and steps and ranges have none, so those fields get no such call.
    if (attribute.description && !attribute.description->empty()) {
        const std::string method = *attribute.description;
        Engine::Ref<Engine::Component> ref(&component);
        // The listener holds a Ref instead of a pointer because the component may be destroyed
        // before the edit, or between the edit and the delayed call. That is why it is looked up
        // again in both places. A name that matches no method is ignored.
        widget->onEdit.Add(widget, [ref, method] {
            Engine::Component* c = ref.Get();
            if (!c) return;
            // The named method, called a moment later, as a call by name.
            Engine::Tween::DelayedCall(c, 0, [ref, method] {
                if (Engine::Component* target = ref.Get())
                    if (const Engine::MethodInfo* m = target->Type().FindMethod(method); m && m->invoke)
                        m->invoke(static_cast<Engine::Entity*>(target), nullptr);
            });
        });
    }
    // Load comes last, once the target, the field name and any range or step are in place.
    widget->field = field;
    widget->Load();
    return widget;
}

void VesperGUI::CallRebuild() {
    StartRoutine(Rebuild());
}

// Waits for the next frame before touching fonts and layout, so callers may go on adding, folding
// or destroying widgets in the current one. Several requests in a frame each start a routine of
// their own.
Engine::Routine VesperGUI::Rebuild() {
    co_await Engine::NextFrame();
    const ::BriskTools::Vesper::Settings* s = settings.Get();
    if (Engine::RectTransform* c = content.Get(); c && s && s->basic) {
        // Fonts are set before the layout is rebuilt, since the size of a text depends on its
        // font.
        std::vector<Engine::Text*> texts;
        c->GetObject().GetComponentsInChildren(texts);
        for (Engine::Text* t : texts) t->SetFont(s->basic.Get());
    }
    RebuildContent();
}

void VesperGUI::RebuildContent() {
    if (Engine::RectTransform* rt = self.Get()) Engine::LayoutGroup::RebuildImmediate(*rt);
    if (Engine::RectTransform* c = content.Get()) Engine::LayoutGroup::RebuildImmediate(*c);
}

// Stores the size in the settings, so the next Refresh builds with it too, and adjusts the
// existing groups in place. With a header font of 21, size 0.5 gives titles of 10.5 and cells of
// 200 by 100. Without a settings asset nothing happens.
void VesperGUI::Resize(float size) {
    ::BriskTools::Vesper::Settings* s = settings.Get();
    if (!s) return;
    s->size = size;
    const float titleSize = s->headerFontSize * size;
    // Groups and records part ways once a group goes or a destroyed
    // component's record is skipped: each group keeps its own component.
    for (const Engine::Ref<Minion>& ref : minions) {
        Minion* group = ref.Get();
        if (!group) continue;
        if (Engine::GridLayoutGroup* grid = group->fieldLayout.Get()) grid->SetCellSize({size * 400, size * 200});
        if (Engine::Text* t = group->title.Get()) t->SetText(Title(titleSize, group->source));
    }
    if (Logs* l = logs.Get()) l->Resize(titleSize);
}

void VesperGUI::Destroy(Minion* m) {
    if (!m) return;
    // Drops this group and any reference that has already gone empty. It alters the list, so it
    // must not be called while looping over it.
    std::erase_if(minions, [&](const Engine::Ref<Minion>& r) { return !r || r.Get() == m; });
    m->GetObject().Destroy();
}

void VesperGUI::Destroy(::BriskTools::Vesper::Agent* a) {
    if (!a) return;
    // The manager is read before the widget's object is destroyed, as the reference is reached
    // through the widget.
    Minion* group = a->manager.Get();
    a->GetObject().Destroy();
    if (!group) return;
    // The test for an empty reference and the comparison together remove the widget whether or not
    // its reference already reads empty after Destroy. When the last widget goes, the group goes
    // with it, so no bare title is left.
    std::erase_if(group->agents, [&](const Engine::Ref<::BriskTools::Vesper::Agent>& r) { return !r || r.Get() == a; });
    if (group->agents.empty()) Destroy(group);
}

// One rect at a time: a second call is ignored until UnFocus. The sibling index and the parent
// must be read before SetParent changes them, because UnFocus relies on both to put the rect back.
void VesperGUI::Focus(Engine::RectTransform* rect) {
    if (focused || !rect) return;
    focused = Engine::Ref<Engine::RectTransform>(rect);
    index = rect->GetTransform().SiblingIndex();
    parent = Engine::Ref<Engine::Transform>(rect->GetTransform().Parent());
    rect->GetTransform().SetParent(&GetTransform());
    // On a 1080 by 1920 screen this gives 540 and 480: the rect is placed at half the width and a
    // quarter of the height, and made 540 wide. Its former width is saved just before that.
    const float w = std::floor(static_cast<float>(Engine::Screen::Width()) / 2);
    const float h = std::floor(static_cast<float>(Engine::Screen::Height()) / 4);
    rect->GetTransform().SetPosition({w, h, 0});
    width = rect->Width();
    rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, w);
    // The rect now hangs directly under the panel's own object, so switching off the header and
    // the background does not take it along. Hide also gives the game its time scale back when it
    // was frozen.
    Hide();
}

void VesperGUI::UnFocus() {
    Engine::RectTransform* rect = focused.Get();
    if (!rect) return;
    // The parent comes first, since the sibling index counts among that parent's children. The
    // former local position was not saved; the rect goes to zero.
    rect->GetTransform().SetParent(parent.Get());
    rect->GetTransform().SetSiblingIndex(index);
    rect->GetTransform().SetLocalPosition({0, 0, 0});
    rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, width);
    parent = nullptr;
    // Cleared before Show, so the panel is no longer in its focused state when it comes back. Show
    // then rebuilds the groups, and a rect returned to its old group is replaced along with it.
    focused = nullptr;
    Show();
}

void VesperGUI::SendLogs() {
    const Engine::ApplicationInfo& app = Engine::ApplicationInfo::Current();
    const std::string& br = lineBreak;
    // The body is HTML, so the application's texts are escaped; a raw angle bracket or ampersand
    // in a product name would otherwise be read as markup.
    auto esc = [](const std::string& t) { return EscapeHtml(t); };
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::string body = "<b>VESPER LOGS REPORT 🖨</b>" + br + br + "INFORMATION" + br;
    body += "<b>ProductName</b>" + esc(app.productName) + br;
    body += "<b>ProductVersion</b>" + esc(app.version) + br;
    body += "<b>ProductID</b>" + esc(app.identifier) + br;
    body += "<b>Platform</b>" + esc(app.platform) + br;
    body += "<b>DeviceID</b>" + esc(app.deviceId) + br;
    body += "<b>EngineVersion</b>" + esc(app.engineVersion) + br;
    // The year is counted from 1900 and the month from 0, hence the additions: 124 and 0 print as
    // 2024-01.
    body += "Sent at " +
            fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} UTC", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                        utc.tm_hour, utc.tm_min, utc.tm_sec) +
            br;
    body += br + " LOGS" + br + "====================" + br;
    if (Logs* l = logs.Get())
        for (const Logs::Log& entry : l->Items()) body += entry.Build();
    body += "====================" + br + br + "Thank you for using the console.";
    // Comes before Send, which is given the screenshot flag, so the header and background are
    // already off by then. The log entries were copied into the body above.
    if (sendWithScreenshot) Hide();
    // The settings asset names the receiver; left empty, the mail setup's one is used.
    const ::BriskTools::Vesper::Settings* s = settings.Get();
    const std::string receiver = s && !s->logReceiver.empty() ? s->logReceiver : Vesper::Mail().logReceiver;
    if (Email* e = email.Get())
        e->Send(receiver, "Vesper logs report from " + app.productName, body, sendWithScreenshot);
    Engine::Log::Info("Trying to send logs sent to {}...", receiver);
}

// Only flips the flag. Hide is what reads it, so the button changes its look the next time the
// panel closes.
void VesperGUI::ToggleHideButton() {
    if (::BriskTools::Vesper::Settings* s = settings.Get()) s->hideButton = !s->hideButton;
}

}  // namespace BriskTools::Vesper
