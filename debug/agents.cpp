/*
 * Turns input from text boxes, sliders, lists, step buttons, switches and the colour picker into
 * JSON values for Agent::Edit, and shows the current value in return. Load hooks each control to a
 * handler, and the handler ends in Edit, which writes the target and runs onEdit. MethodAgent
 * works differently: it makes child widgets for its parameters, gathers their values in
 * parametorObjects and passes them to the method in Execute. Those children have no target, so
 * their value, and the type of a list, must be set before their Load.
 */
#include "debug/agents.h"

#include <fmt/format.h>

#include <algorithm>

#include "debug/color_picker.h"
#include "debug/value_text.h"
#include "debug/vesper_gui.h"
#include "debug/vesper_settings.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"

namespace BriskTools::Vesper {

namespace {

std::string TextOf(const Engine::Json& v) {
    return ValueText(v);
}

}  // namespace

// Goes from widget to group to panel, and gives null if either link is empty, so callers must
// check the result.
VesperGUI* PanelOf(const Agent& agent) {
    Minion* group = agent.manager.Get();
    return group ? group->manager.Get() : nullptr;
}

// A null value gives opaque black, which is also the starting colour for the read.
Engine::Color ColorOf(const Engine::Json& value) {
    Engine::Color c{0, 0, 0, 1};
    Engine::ReadContext ctx;
    ctx.strict = false;
    if (!value.is_null()) Engine::Codec<Engine::Color>::Read(value, c, ctx);
    return c;
}

Engine::Json JsonOf(Engine::Color color) {
    Engine::WriteContext ctx;
    return Engine::Codec<Engine::Color>::Write(color, ctx);
}

// ---- InputFieldAgent -----------------------------------------------------------

void InputFieldAgent::Describe(Engine::TypeBuilder<InputFieldAgent>& type) {
    type.Name("BriskTools.Vesper.InputFieldAgent").Base<Agent>();
    type.Field("input", &InputFieldAgent::input);
    type.Method("InputEdit", &InputFieldAgent::InputEdit)
        .Method("Select", &InputFieldAgent::Select)
        .Method("Deselect", &InputFieldAgent::Deselect);
}

void InputFieldAgent::Load() {
    Agent::Load();
    // The value at load time fixes how typed text is parsed from then on: as an integer, a double
    // or plain text.
    link = Value();
    if (Engine::InputField* field = input.Get()) {
        // Old handlers are removed first, so loading the widget again does not make one edit run
        // twice.
        field->onEndEdit.RemoveAll(this);
        field->onSelect.RemoveAll(this);
        field->onDeselect.RemoveAll(this);
        field->onEndEdit.Add(this, &InputFieldAgent::OnEndEdit);
        field->onSelect.Add(this, [this] { Select(); });
        field->onDeselect.Add(this, [this] { Deselect(); });
        // Only a widget without a target needs its text set here, as Tick fills in the bound ones.
        if (!target) field->SetTextWithoutNotify(ValueText(value));
    }
}

void InputFieldAgent::OnEndEdit(std::string) {
    InputEdit();
}

void InputFieldAgent::Tick() {
    // While the input is selected the field is not copied into it, or it would overwrite what the
    // user is typing.
    if (target && !selected)
        if (Engine::InputField* field = input.Get()) field->SetTextWithoutNotify(ValueText(Value()));
    Agent::Tick();
}

// Text that does not parse causes no edit. On a bound widget the next Tick after deselection puts
// the field's real value back.
void InputFieldAgent::InputEdit() {
    Engine::InputField* field = input.Get();
    if (!field) return;
    const std::string& text = field->GetText();
    if (link.is_number_integer()) {
        int64_t v = 0;
        if (ParseNumber(text, v)) Edit(v);
    } else if (link.is_number()) {
        double v = 0;
        if (ParseNumber(text, v)) Edit(v);
    } else if (link.is_string()) {
        Edit(text);
    }
}

// ---- SliderAgent ---------------------------------------------------------------

void SliderAgent::Describe(Engine::TypeBuilder<SliderAgent>& type) {
    type.Name("BriskTools.Vesper.SliderAgent").Base<Agent>();
    type.Field("currentText", &SliderAgent::currentText)
        .Field("minText", &SliderAgent::minText)
        .Field("maxText", &SliderAgent::maxText)
        .Field("slider", &SliderAgent::slider)
        .Field("handle", &SliderAgent::handle)
        .Field("bar", &SliderAgent::bar);
}

void SliderAgent::Settings(const ::BriskTools::Vesper::Settings& s) {
    Agent::Settings(s);
    if (Engine::Image* i = handle.Get()) i->SetColor(s.front);
    if (Engine::Image* i = bar.Get()) i->SetColor(s.back);
}

void SliderAgent::Load(float min, float max) {
    Agent::Load();
    range = {min, max};
    if (Engine::Slider* sl = slider.Get()) {
        // Set without notifying, since a notified reset to 0 would run OnSlide and write the lower
        // end of the range into the field.
        sl->SetValueWithoutNotify(0);
        sl->onValueChanged.RemoveAll(this);
        sl->onPointerDown.RemoveAll(this);
        sl->onPointerUp.RemoveAll(this);
        sl->onValueChanged.Add(this, &SliderAgent::OnSlide);
        sl->onPointerDown.Add(this, [this] { OnPointerDown(); });
        sl->onPointerUp.Add(this, [this] { OnPointerUp(); });
    }
    // Tick leaves the text alone while pointed is set, so this callback is what keeps the number
    // current during a drag. It reads Value again and so shows an int field's rounded result.
    onEdit.Add(this, [this] {
        if (Engine::Text* t = currentText.Get()) t->SetText(ValueText(Value()));
    });
    if (Engine::Text* t = minText.Get()) t->SetText(NumberText(min));
    if (Engine::Text* t = maxText.Get()) t->SetText(NumberText(max));
}

// The slider's position is a fraction of the range: 0.25 on a range of 10 to 20 edits the field to
// 12.5. The value is sent as a double even for an int field, and Agent::Write rounds it.
void SliderAgent::OnSlide(float position) {
    Edit(static_cast<double>(range.first + (range.second - range.first) * position));
}

void SliderAgent::Tick() {
    if (target && !pointed) {
        const Engine::Json v = Value();
        if (Engine::Text* t = currentText.Get()) t->SetText(ValueText(v));
        if (v.is_number()) {
            const float span = range.second - range.first;
            const float f = static_cast<float>(v.get<double>());
            // On a range of 10 to 20, a field at 12 gives 0.2 and one at 25 gives 1. A range with
            // equal ends gives 0 instead of dividing by zero.
            const float position = span != 0 ? std::clamp((f - range.first) / span, 0.0f, 1.0f) : 0.0f;
            // Replaces the full text set above with one decimal place for floats; integers keep
            // the plain form.
            if (v.is_number_float())
                if (Engine::Text* t = currentText.Get()) t->SetText(fmt::format("{:.1f}", f));
            // Through the notifying setter: a position that moves writes the
            // field back, clamped into the range, as a drag would.
            if (Engine::Slider* sl = slider.Get()) sl->SetValue(position);
        }
    }
    Agent::Tick();
}

// ---- DropAgent -----------------------------------------------------------------

void DropAgent::Describe(Engine::TypeBuilder<DropAgent>& type) {
    type.Name("BriskTools.Vesper.DropAgent").Base<Agent>();
    type.Field("dropdown", &DropAgent::dropdown).Field("content", &DropAgent::content);
    type.Method("DropEdit", &DropAgent::DropEdit);
}

void DropAgent::Load() {
    Agent::Load();
    Engine::Dropdown* list = dropdown.Get();
    if (list) list->ClearOptions();
    // A bound list takes its enumeration from the field. A parameter's list has no target, so
    // MethodAgent::Load must set type beforehand.
    if (target)
        if (const Engine::FieldInfo* info = Field()) type = info->enumInfo;
    if (type) {
        values.clear();
        for (const auto& [name, v] : type->values) values.push_back(v);
        // Position in values is also the option's index in the dropdown: 4, 1, 2 become 1, 2, 4,
        // and choosing index 2 edits the value to 4. Both must stay in the same order.
        std::sort(values.begin(), values.end());
    }
    if (!list || values.empty() || !type) return;
    for (int v : values)
        if (const std::string* name = type->NameOf(v)) list->AddOption(*name);
    // It opens on the value it was built with.
    const Engine::Json current = Value();
    if (current.is_number_integer()) {
        auto it = std::find(values.begin(), values.end(), current.get<int>());
        // Does not notify, so opening the list on its current value is not taken for an edit. A
        // value outside the enumeration leaves the selection as it was.
        if (it != values.end()) list->SetValueWithoutNotify(static_cast<int>(it - values.begin()));
    }
    list->onValueChanged.RemoveAll(this);
    list->onValueChanged.Add(this, &DropAgent::OnChosen);
    // Makes the content 100 units high per value, so three values give 300.
    if (Engine::RectTransform* rt = content.Get())
        rt->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, static_cast<float>(values.size()) * 100);
}

void DropAgent::OnChosen(int) {
    DropEdit();
}

void DropAgent::DropEdit() {
    Engine::Dropdown* list = dropdown.Get();
    if (!list) return;
    const int index = list->Value();
    // Edits with the enumerator's number, not the index. An index outside values, such as -1, is
    // ignored.
    if (index >= 0 && static_cast<size_t>(index) < values.size()) Edit(values[static_cast<size_t>(index)]);
}

// ---- VectorAgent ---------------------------------------------------------------

void VectorAgent::Describe(Engine::TypeBuilder<VectorAgent>& type) {
    type.Name("BriskTools.Vesper.VectorAgent").Base<Agent>();
    type.Field("inputs", &VectorAgent::inputs).Field("count", &VectorAgent::count);
    type.Method("Clear", &VectorAgent::Clear).Method("Compile", &VectorAgent::Compile);
}

// Hides every input. Load then shows just those the vector needs, which leaves the third hidden
// for a vector of two components.
void VectorAgent::Clear() {
    for (auto& i : inputs)
        if (i) i->GetObject().SetActive(false);
    x = y = z = 0;
}

void VectorAgent::Load() {
    Clear();
    Agent::Load();
    const Engine::Json v = Value();
    // A value that is not an object, such as null from a missing field, leaves all inputs hidden.
    if (!v.is_object()) return;
    count = v.contains("z") ? 3 : 2;
    static constexpr const char* keys[] = {"x", "y", "z"};
    float components[3] = {0, 0, 0};
    for (int i = 0; i < count; ++i) {
        // A component that is missing or not a number is taken as 0.
        components[i] = v.contains(keys[i]) && v[keys[i]].is_number() ? v[keys[i]].get<float>() : 0.0f;
        InputFieldAgent* in = static_cast<size_t>(i) < inputs.size() ? inputs[static_cast<size_t>(i)].Get() : nullptr;
        if (!in) continue;
        in->GetObject().SetActive(true);
        // Stored as a double so that the input's Load picks the double parser, and stored before
        // that Load because the input reads its own value there.
        in->value = static_cast<double>(components[i]);
        in->onEdit.RemoveAll(this);
        in->onEdit.Add(this, [this] { Compile(); });
        // Without this the input's Tick would find neither a target nor a link and remove it.
        in->linked = true;
        in->Load();
    }
    x = components[0];
    y = components[1];
    z = components[2];
}

// Rebuilds the whole vector after an edit of one input: typing 5 as y on (1, 2, 3) edits the value
// to (1, 5, 3). The other components come from what the inputs hold, not from the live field.
void VectorAgent::Compile() {
    auto component = [&](size_t i) {
        InputFieldAgent* in = i < inputs.size() ? inputs[i].Get() : nullptr;
        return in && in->value.is_number() ? in->value.get<float>() : 0.0f;
    };
    x = component(0);
    y = component(1);
    InputFieldAgent* third = inputs.size() > 2 ? inputs[2].Get() : nullptr;
    // A hidden third input may still hold an older value, so it counts as 0.
    z = third && third->GetObject().ActiveSelf() ? component(2) : 0.0f;
    if (count == 3)
        Edit(Engine::Json{{"x", x}, {"y", y}, {"z", z}});
    else
        Edit(Engine::Json{{"x", x}, {"y", y}});
}

// ---- CounterAgent --------------------------------------------------------------

void CounterAgent::Describe(Engine::TypeBuilder<CounterAgent>& type) {
    type.Name("BriskTools.Vesper.CounterAgent").Base<Agent>();
    type.Field("backwardImage", &CounterAgent::backwardImage)
        .Field("forwardImage", &CounterAgent::forwardImage)
        .Field("backwardButton", &CounterAgent::backwardButton)
        .Field("forwardButton", &CounterAgent::forwardButton)
        .Field("backwardText", &CounterAgent::backwardText)
        .Field("forwardText", &CounterAgent::forwardText)
        .Field("currentText", &CounterAgent::currentText)
        .Field("step", &CounterAgent::step);
}

void CounterAgent::Settings(const ::BriskTools::Vesper::Settings& s) {
    Agent::Settings(s);
    if (Engine::Image* i = backwardImage.Get()) i->SetColor(s.back);
    if (Engine::Image* i = forwardImage.Get()) i->SetColor(s.front);
}

void CounterAgent::Load(float stepValue) {
    Agent::Load();
    step = stepValue;
    if (Engine::Text* t = backwardText.Get()) t->SetText("-" + NumberText(step));
    if (Engine::Text* t = forwardText.Get()) t->SetText("+" + NumberText(step));
    // Clears handlers of other owners too, so anything that listens to a counter's edits has to be
    // added after this Load.
    onEdit.Clear();
    onEdit.Add(this, [this] {
        if (Engine::Text* t = currentText.Get()) t->SetText(TextOf(Value()));
    });
    for (auto [button, sign] : {std::pair{backwardButton.Get(), -1.0f}, {forwardButton.Get(), 1.0f}}) {
        if (!button) continue;
        // Both the added and the persistent handlers are dropped, so a click makes exactly one
        // step.
        button->onClick.Clear();
        button->onClick.persistent.clear();
        button->onClick.Add(this, [this, sign] { Step(sign); });
    }
}

// The JSON type of the current value picks the arithmetic: a float at 1.5 with step 0.25 goes to
// 1.75 or 1.25, while an integer moves by the rounded step and stays an integer. Other types, null
// included, are left alone.
void CounterAgent::Step(float sign) {
    Engine::Json v = Value();
    if (v.is_number_float())
        Edit(v.get<double>() + sign * step);
    else if (v.is_number_integer())
        Edit(v.get<int64_t>() + static_cast<int64_t>(sign) * RoundToInt(step));
}

void CounterAgent::Tick() {
    if (target)
        if (Engine::Text* t = currentText.Get()) t->SetText(TextOf(Value()));
    Agent::Tick();
}

// ---- ToggleAgent ---------------------------------------------------------------

void ToggleAgent::Describe(Engine::TypeBuilder<ToggleAgent>& type) {
    type.Name("BriskTools.Vesper.ToggleAgent").Base<Agent>();
    type.Field("back", &ToggleAgent::back).Field("niceToggle", &ToggleAgent::niceToggle);
}

void ToggleAgent::Load() {
    Agent::Load();
    NiceToggle* toggle = niceToggle.Get();
    if (!toggle) return;
    // Without a target the switch is not touched here; MethodAgent::Load has already set it to the
    // parameter's default.
    if (target) {
        Engine::Json v = Value();
        toggle->Initialize(v.is_boolean() && v.get<bool>());
    }
    toggle->pressed = Engine::Callback<bool>(this, &ToggleAgent::OnPressed);
}

void ToggleAgent::OnPressed(bool state) {
    Edit(state);
}

// ---- ColorAgent ----------------------------------------------------------------

void ColorAgent::Describe(Engine::TypeBuilder<ColorAgent>& type) {
    type.Name("BriskTools.Vesper.ColorAgent").Base<Agent>();
    type.Field("button", &ColorAgent::button).Field("image", &ColorAgent::image).Field("text", &ColorAgent::text);
}

void ColorAgent::Load() {
    Agent::Load();
    UpdateColor();
    if (Engine::Button* b = button.Get()) {
        b->onClick.Clear();
        b->onClick.persistent.clear();
        b->onClick.Add(this, &ColorAgent::OpenPicker);
    }
}

// The picker belongs to the panel and is shared. It holds one onAccept callback, so the colour
// widget that opened it last receives the result. Without a panel or picker the click does
// nothing.
void ColorAgent::OpenPicker() {
    VesperGUI* panel = PanelOf(*this);
    ColorPicker* picker = panel ? panel->GetColorPicker() : nullptr;
    if (!picker) return;
    picker->Show();
    picker->SetColor(ColorOf(Value()));
    picker->onAccept = Engine::Callback<Engine::Color>(this, &ColorAgent::OnAccepted);
}

void ColorAgent::OnAccepted(Engine::Color color) {
    Edit(JsonOf(color));
}

// Extends the base edit so that the swatch and its text follow at once. UpdateColor must come
// second, as it reads the value back through Value.
void ColorAgent::Edit(Engine::Json v) {
    Agent::Edit(std::move(v));
    UpdateColor();
}

void ColorAgent::UpdateColor() {
    const Engine::Color c = ColorOf(Value());
    if (Engine::Image* i = image.Get()) i->SetColor(c);
    // Clamping keeps each component to two hex digits: 0.5 gives 127.5, rounded to 128 and shown
    // as 80, and anything above 1 shows as FF.
    auto byte = [](float f) { return static_cast<unsigned>(RoundToInt(std::clamp(f, 0.0f, 1.0f) * 255.0)); };
    if (Engine::Text* t = text.Get())
        t->SetText(fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b), byte(c.a)));
}

// ---- MethodAgent ---------------------------------------------------------------

void MethodAgent::Describe(Engine::TypeBuilder<MethodAgent>& type) {
    type.Name("BriskTools.Vesper.MethodAgent").Base<Agent>();
    type.Field("executeButton", &MethodAgent::executeButton).Field("description", &MethodAgent::description);
    type.Method("Execute", &MethodAgent::Execute);
}

VesperGUI* MethodAgent::Panel() const {
    return PanelOf(*this);
}

void MethodAgent::Load(const Engine::MethodInfo& method, Engine::Component& component,
                       const Vesper::Command& attribute) {
    parametorObjects.clear();
    parameterAgents_.clear();
    // Only the address is kept, so the method's description must outlive this widget.
    method_ = &method;
    target = Engine::Ref<Engine::Component>(&component);
    field = method.name;
    description = attribute.description.value_or("");
    VesperGUI* panel = Panel();
    for (size_t i = 0; i < method.parameters.size(); ++i) {
        const Engine::ParameterInfo& param = method.parameters[i];
        // Pushed before any of the skips below, so index i always matches parameter i. A parameter
        // that gets no widget is still passed, with its default.
        parametorObjects.push_back(DefaultArgument(param));
        const Engine::SceneObject* widgetTemplate = nullptr;
        switch (ChooseParameterAgent(param)) {
            case AgentKind::Toggle: widgetTemplate = panel ? panel->toggleAgent.Get() : nullptr; break;
            case AgentKind::InputField: widgetTemplate = panel ? panel->fieldAgent.Get() : nullptr; break;
            case AgentKind::Drop: widgetTemplate = panel ? panel->dropAgent.Get() : nullptr; break;
            case AgentKind::Vector: widgetTemplate = panel ? panel->vectorAgent.Get() : nullptr; break;
            default: break;
        }
        if (!widgetTemplate) continue;
        Engine::SceneObject& copy = Engine::Instantiate(*widgetTemplate, &GetTransform());
        copy.SetActive(true);
        Agent* widget = copy.GetComponent<Agent>();
        if (!widget) continue;
        // The child finds the panel through manager, so it gets the same group as the method
        // widget.
        widget->manager = manager;
        widget->value = parametorObjects[i];
        // ToggleAgent::Load sets its switch only from a target, which this child lacks, so the
        // default is shown here.
        if (auto* toggle = dynamic_cast<ToggleAgent*>(widget))
            if (NiceToggle* sw = toggle->niceToggle.Get()) sw->Initialize(parametorObjects[i].get<bool>());
        if (auto* drop = dynamic_cast<DropAgent*>(widget)) drop->type = param.enumInfo;
        // Copies each edit into the argument slot of this parameter. The callback holds the index
        // and a Ref, and checks both before use, since the child or the slot may be gone by then.
        widget->onEdit.Add(this, [this, i, ref = Engine::Ref<Agent>(widget)] {
            if (ref && i < parametorObjects.size()) parametorObjects[i] = ref->value;
        });
        widget->Load();
        // Set so that the child's Tick does not remove it for having no target.
        widget->linked = true;
        widget->field = param.name;
        // Load wrote the label while field was still empty, so the parameter's name is put in now.
        if (Engine::Text* label = widget->noon.Get()) label->SetText(param.name);
        parameterAgents_.emplace_back(widget);
    }
    Agent::Load();
    if (Engine::Button* b = executeButton.Get()) {
        // The parameter widgets were just added under this one, so the button is moved to the end
        // again.
        b->GetTransform().SetAsLastSibling();
        b->onClick.Clear();
        b->onClick.persistent.clear();
        b->onClick.Add(this, [this] { Execute(); });
    }
}

// Returns false without a log entry if the component or method is missing; a call that fails
// further down is logged.
bool MethodAgent::Execute() {
    Engine::Component* component = target.Get();
    if (!component || !method_) return false;
    Engine::Json arguments = Engine::Json::array();
    for (const Engine::Json& a : parametorObjects) arguments.push_back(a);
    bool called = false;
    // invokeWith takes the whole argument array and is preferred. The plain invoke serves methods
    // of no argument, or of one that is not null; anything else counts as not called.
    if (method_->invokeWith) {
        called = method_->invokeWith(static_cast<Engine::Entity*>(component), arguments);
    } else if (method_->argCount == 0 && method_->invoke) {
        method_->invoke(static_cast<Engine::Entity*>(component), nullptr);
        called = true;
    } else if (method_->argCount == 1 && method_->invoke && arguments.size() == 1 && !arguments[0].is_null()) {
        method_->invoke(static_cast<Engine::Entity*>(component), arguments[0]);
        called = true;
    }
    if (!called) Engine::Log::Error("The console could not call {} with {}", field, arguments.dump());
    return called;
}

// Puts the name and the description into one label as rich text, each with its own size: a header
// size of 20 at scale 1.5 gives 30. This replaces the bare name set by Agent::Load.
void MethodAgent::Settings(const ::BriskTools::Vesper::Settings& s) {
    Agent::Settings(s);
    if (Engine::Text* label = noon.Get())
        label->SetText(fmt::format("<size={}>{}</size>\n<size={}><color=#808080>{}</size>",
                                   NumberText(s.headerFontSize * s.size), field,
                                   NumberText(s.parapgraphFontSize * s.size), description));
}

// Applies the settings on every tick, so changed sizes show without a reload. Agent::Tick is not
// called, as it would set the label back to the bare field name.
void MethodAgent::Tick() {
    // A method widget never removes itself.
    if (VesperGUI* panel = Panel())
        if (const ::BriskTools::Vesper::Settings* s = panel->GetSettings()) Settings(*s);
}

}  // namespace BriskTools::Vesper
