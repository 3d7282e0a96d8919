/*
 * Picks the kind of widget that edits a field or parameter, and gives those widgets their common
 * behaviour. An edit enters through Edit, which keeps the value, hands it to Write for the bound
 * field and then runs onEdit. Value goes the other way and reads the live field, or the kept value
 * when there is no target. Update calls Tick, which relabels a bound widget and removes one whose
 * component is gone. Watch and UnWatch share the saved layout members and work as a pair.
 */
#include "debug/agent.h"

#include <cmath>

#include "debug/agents.h"
#include "debug/vesper_gui.h"
#include "debug/vesper_settings.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace BriskTools::Vesper {

void Settings::Describe(Engine::TypeBuilder<Settings>& type) {
    type.Name("BriskTools.Vesper.Settings").Base<Engine::Asset>();
    type.Field("logReceiver", &Settings::logReceiver)
        .Field("hideButton", &Settings::hideButton)
        .Field("freezeTime", &Settings::freezeTime)
        .Field("front", &Settings::front)
        .Field("back", &Settings::back)
        .Field("dark", &Settings::dark)
        .Field("basic", &Settings::basic)
        .Field("size", &Settings::size)
        .Field("headerFontSize", &Settings::headerFontSize)
        .Field("parapgraphFontSize", &Settings::parapgraphFontSize);
}

namespace {

/// Components of a vector in its JSON form ({"x", "y"} or {"x", "y", "z"}).
int VectorComponents(const Engine::Json& value) {
    if (!value.is_object()) return 0;
    // The largest key is tested first, since a value with "w" also has "z" and would otherwise
    // count as three components.
    if (value.contains("w")) return 4;
    if (value.contains("z")) return 3;
    return value.contains("x") && value.contains("y") ? 2 : 0;
}

// A pair left at (0, 0) means no range was given. The test is on the squared length, so (0, 0.001)
// gives 1e-6 and counts as a range.
bool IsRange(std::pair<float, float> r) {
    return r.first * r.first + r.second * r.second >= 1e-10f;
}

}  // namespace

// Rounds 2.5 to 2 and 3.5 to 4. The limits are applied before the cast, because casting a double
// that does not fit an int is undefined.
int RoundToInt(double v) {
    double r = std::nearbyint(v);  // the default rounding mode: half to even
    if (r >= 2147483647.0) return 2147483647;
    if (r <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(r);
}

// A range wins over a step: a float marked with range (0, 10) and step 0.5 gets a slider, and a
// counter only if the range is (0, 0).
AgentKind ChooseFieldAgent(Engine::FieldKind kind, const Engine::Json& value, const Vesper::Command& attribute) {
    using Engine::FieldKind;
    if (value.is_null()) return AgentKind::None;
    switch (kind) {
        case FieldKind::Float:
        case FieldKind::Double:
            if (IsRange(attribute.rangeFloat)) return AgentKind::Slider;
            return attribute.stepFloat == 0 ? AgentKind::InputField : AgentKind::Counter;
        case FieldKind::Int:
            if (attribute.rangeInt != std::pair<int, int>{0, 0}) return AgentKind::Slider;
            return attribute.stepInt != 0 ? AgentKind::Counter : AgentKind::InputField;
        case FieldKind::String: return AgentKind::InputField;
        case FieldKind::Bool: return AgentKind::Toggle;
        case FieldKind::Enum: return AgentKind::Drop;
        case FieldKind::Vector: {
            const int n = VectorComponents(value);
            return n == 2 || n == 3 ? AgentKind::Vector : AgentKind::None;
        }
        case FieldKind::Color: return AgentKind::Color;
        default: return AgentKind::None;
    }
}

// A parameter has no console mark to give a range or step, so its numbers get a plain text input.
AgentKind ChooseParameterAgent(const Engine::ParameterInfo& parameter) {
    using Engine::FieldKind;
    switch (parameter.kind) {
        case FieldKind::Bool: return AgentKind::Toggle;
        case FieldKind::Float:
        case FieldKind::Double:
        case FieldKind::Int:
        case FieldKind::String: return AgentKind::InputField;
        case FieldKind::Enum: return AgentKind::Drop;
        case FieldKind::Vector:
            return parameter.components == 2 || parameter.components == 3 ? AgentKind::Vector : AgentKind::None;
        default: return AgentKind::None;
    }
}

// The JSON type of the result matters as well as its value: InputFieldAgent parses typed text as
// an integer after 0, but as a double after 0.0.
Engine::Json DefaultArgument(const Engine::ParameterInfo& parameter) {
    using Engine::FieldKind;
    if (!parameter.defaultValue.is_null()) return parameter.defaultValue;
    switch (parameter.kind) {
        case FieldKind::Bool: return false;
        case FieldKind::Int: return 0;
        case FieldKind::Float:
        case FieldKind::Double: return 0.0;
        case FieldKind::String: return "string";
        case FieldKind::Vector:
            if (parameter.components == 2) return Engine::Json{{"x", 0.0}, {"y", 0.0}};
            if (parameter.components == 3) return Engine::Json{{"x", 0.0}, {"y", 0.0}, {"z", 0.0}};
            return nullptr;
        case FieldKind::Enum: {
            if (!parameter.enumInfo || parameter.enumInfo->values.empty()) return nullptr;
            // The smallest number is taken, not the first one declared: values 4, 1, 2 give 1.
            // That is also the first entry of the list DropAgent builds, as it sorts the values.
            int lowest = parameter.enumInfo->values.front().second;
            for (const auto& [name, v] : parameter.enumInfo->values) lowest = std::min(lowest, v);
            return lowest;
        }
        default: return nullptr;
    }
}

// ---- Agent ---------------------------------------------------------------------

void Agent::Describe(Engine::TypeBuilder<Agent>& type) {
    type.Name("BriskTools.Vesper.Agent").Base<Engine::Component>();
    type.Field("self", &Agent::self).Field("noon", &Agent::noon);
}

const Engine::FieldInfo* Agent::Field() const {
    Engine::Component* t = target.Get();
    return t ? t->Type().FindField(field) : nullptr;
}

void Agent::Load() {
    if (Engine::Text* label = noon.Get()) label->SetText(field);
}

void Agent::Settings(const ::BriskTools::Vesper::Settings& settings) {
    if (Engine::Text* label = noon.Get()) label->SetFontSize(settings.parapgraphFontSize * settings.size);
}

// Saves the layout, then stretches the widget along the bottom of its parent with 25 units free on
// each side. Call UnWatch before calling this again, or the stretched layout is saved over the
// original one.
void Agent::Watch() {
    Engine::RectTransform* rt = self.Get();
    if (!rt) return;
    pAnchorMin = rt->AnchorMin();
    pAnchorMax = rt->AnchorMax();
    pOffsetMin = rt->OffsetMin();
    pOffsetMax = rt->OffsetMax();
    pPivot = rt->Pivot();
    pSize = rt->Rect().Size();
    const float width = rt->Width();
    rt->SetPivot({0.5f, 0});
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetOffsetMin({25, 0});
    rt->SetOffsetMax({-25, 0});
    Engine::Vector3 p = rt->GetTransform().LocalPosition();
    rt->GetTransform().SetLocalPosition(p + Engine::Vector3(0, 25, 0));
    (void)width;
    // With the pivot at the bottom edge, the height of 200 grows upwards.
    rt->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, 200);
}

// Needs a Watch before it. The saved values are zeroed at the end, so a second call in a row would
// apply an all-zero layout.
void Agent::UnWatch() {
    Engine::RectTransform* rt = self.Get();
    if (!rt) return;
    // Anchors come first and sizes last, because offsets and sizes are taken relative to the
    // anchors in force.
    rt->SetAnchors(pAnchorMin, pAnchorMax);
    rt->SetOffsetMin(pOffsetMin);
    rt->SetOffsetMax(pOffsetMax);
    rt->SetPivot(pPivot);
    rt->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, pSize.x);
    rt->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, pSize.y);
    pAnchorMin = pAnchorMax = pOffsetMin = pOffsetMax = pPivot = pSize = Engine::Vector2(0);
}

void Agent::Write(Engine::Json v) {
    if (Engine::Component* t = target.Get()) {
        if (const Engine::FieldInfo* info = Field()) {
            // Edit has already stored the incoming value, so a slider's 12.5 is seen as a float
            // here and reaches an int field as 12.
            if (info->kind == Engine::FieldKind::Int && value.is_number_float() && v.is_number())
                v = RoundToInt(v.get<double>());
            Engine::ReadContext ctx;
            ctx.strict = false;
            if (!info->read(static_cast<Engine::Entity*>(t), v, ctx))
                Engine::Log::Warning("The console could not write {} to {}", v.dump(), field);
        }
    }
    // Kept even when the read above failed. For a bound widget Value still reports what the field
    // really holds.
    value = std::move(v);
}

void Agent::Edit(Engine::Json v) {
    // Stored before Write, which looks at the type of value to decide on rounding, and before
    // onEdit, whose callbacks may read it.
    value = v;
    Write(std::move(v));
    onEdit.Invoke();
}

Engine::Json Agent::Value() {
    if (Engine::Component* t = target.Get()) {
        if (const Engine::FieldInfo* info = Field()) {
            Engine::WriteContext ctx;
            return info->write(static_cast<const Engine::Entity*>(t), ctx);
        }
        // A target without such a field gives null instead of the last edited value.
        return nullptr;
    }
    return value;
}

void Agent::Tick() {
    if (target) {
        if (Engine::Text* label = noon.Get()) label->SetText(field);
    } else if (!linked) {
        // Its component is gone: the panel drops it, and its group once empty.
        if (VesperGUI* panel = PanelOf(*this))
            panel->Destroy(this);
        else
            GetObject().Destroy();
    }
}

}  // namespace BriskTools::Vesper
