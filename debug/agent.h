#pragma once
// Agent: the base of every widget on the console's Agents tab. A field
// widget is bound to one public field of a registered component, reads and
// writes it through the field's description (values travel in their JSON
// form), and runs its after-edit callbacks. A parameter widget (part of a
// method widget) has no target: its value is its own.

#include <optional>
#include <string>

#include "debug/vesper.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/reflection/json.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"

namespace BriskTools::Vesper {

class Minion;
class Settings;

/// The widget kinds a field or parameter can get.
enum class AgentKind { None, InputField, Slider, Counter, Toggle, Drop, Vector, Color, Method };

/// The kind of widget a field gets from its current value (in its JSON form)
/// and its console mark: floats and ints by their range, then their step;
/// texts a text input; bools a switch; enumerations a list; vectors of two or
/// three components; colours. Anything else, or no value, gets none.
AgentKind ChooseFieldAgent(Engine::FieldKind kind, const Engine::Json& value, const Vesper::Command& attribute);
/// The kind of widget a method's parameter gets from its declared type.
AgentKind ChooseParameterAgent(const Engine::ParameterInfo& parameter);
/// A method parameter's argument before any edit: its declared default, or
/// false, 0, "string", a zero vector or the enumeration's lowest value; a
/// null for a type with nothing to offer.
Engine::Json DefaultArgument(const Engine::ParameterInfo& parameter);
/// Half to even, as the console rounds a float written to an int.
int RoundToInt(double v);

class Agent : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Agent>& type);

    // Set in data.
    Engine::Ref<Engine::RectTransform> self;
    Engine::Ref<Engine::Text> noon;

    // Set by the panel or the method widget.
    Engine::Ref<Minion> manager;
    Engine::Ref<Engine::Component> target;
    /// A parameter widget or a vector's input: it never removes itself.
    bool linked = false;
    std::string field;
    /// The last value edited; a widget without a target holds its value here.
    Engine::Json value;
    /// Runs after each edit.
    Engine::Event<> onEdit;

    virtual void Load();
    virtual void Settings(const ::BriskTools::Vesper::Settings& settings);
    virtual void Watch();
    virtual void UnWatch();
    virtual void Write(Engine::Json v);
    virtual void Edit(Engine::Json v);
    virtual Engine::Json Value();
    virtual void Tick();

    /// True while the target exists.
    bool Valid() const { return static_cast<bool>(target); }
    /// The description of the edited field on the target's type, or none.
    const Engine::FieldInfo* Field() const;

protected:
    void Update() override { Tick(); }

private:
    Engine::Vector2 pOffsetMin{0}, pOffsetMax{0}, pAnchorMin{0}, pAnchorMax{0}, pPivot{0}, pSize{0};
};

}  // namespace BriskTools::Vesper
