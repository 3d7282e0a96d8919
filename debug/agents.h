#pragma once
// The console's widget kinds (see Agent): counters, switches, colour
// swatches and method widgets.

#include <string>
#include <vector>

#include "debug/agent.h"
#include "debug/nice_toggle.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/widgets/dropdown.h"
#include "engine/canvas/widgets/input_field.h"
#include "engine/canvas/widgets/slider.h"

namespace BriskTools::Vesper {

class VesperGUI;

/// Ints, floats and texts (fields and parameters), and a vector's
/// components: a text input. Typed numbers are read as the edit ends; a text
/// that does not read as the number is ignored.
class InputFieldAgent final : public Agent {
public:
    static void Describe(Engine::TypeBuilder<InputFieldAgent>& type);
    void Load() override;
    void Tick() override;
    void InputEdit();
    void Select() { selected = true; }
    void Deselect() { selected = false; }

    Engine::Ref<Engine::InputField> input;
    bool selected = false;
    /// The value whose kind decides how the text is read.
    Engine::Json link;

private:
    void OnEndEdit(std::string text);
};

/// An int or float field with a range: a slider.
class SliderAgent final : public Agent {
public:
    static void Describe(Engine::TypeBuilder<SliderAgent>& type);
    void Settings(const ::BriskTools::Vesper::Settings& s) override;
    using Agent::Load;
    void Load(float min, float max);
    void Tick() override;
    void OnPointerUp() { pointed = false; }
    void OnPointerDown() { pointed = true; }

    Engine::Ref<Engine::Text> currentText, minText, maxText;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Image> handle, bar;
    std::pair<float, float> range{0, 1};
    bool pointed = false;

private:
    void OnSlide(float position);
};

/// An enumeration field or parameter: a list of its names.
class DropAgent final : public Agent {
public:
    static void Describe(Engine::TypeBuilder<DropAgent>& type);
    void Load() override;
    void DropEdit();

    Engine::Ref<Engine::Dropdown> dropdown;
    Engine::Ref<Engine::RectTransform> content;
    /// The enumeration's values, by their numbers.
    const Engine::EnumInfo* type = nullptr;
    std::vector<int> values;

private:
    void OnChosen(int index);
};

/// A 2- or 3-component vector (field or parameter): an input a component.
class VectorAgent final : public Agent {
public:
    static void Describe(Engine::TypeBuilder<VectorAgent>& type);
    void Load() override;
    void Clear();
    void Compile();

    std::vector<Engine::Ref<InputFieldAgent>> inputs;
    float x = 0, y = 0, z = 0;
    int count = 2;
};

/// An int or float field with a step: minus and plus buttons.
class CounterAgent final : public Agent {
public:
    static void Describe(Engine::TypeBuilder<CounterAgent>& type);
    void Settings(const ::BriskTools::Vesper::Settings& s) override;
    using Agent::Load;
    void Load(float stepValue);
    void Tick() override;

    Engine::Ref<Engine::Image> backwardImage, forwardImage;
    Engine::Ref<Engine::Button> backwardButton, forwardButton;
    Engine::Ref<Engine::Text> backwardText, forwardText, currentText;
    float step = 0;

private:
    void Step(float sign);
};

/// A bool field or parameter: a sliding switch.
class ToggleAgent final : public Agent {
public:
    static void Describe(Engine::TypeBuilder<ToggleAgent>& type);
    void Load() override;
    Engine::Ref<Engine::Image> back;
    Engine::Ref<NiceToggle> niceToggle;

private:
    void OnPressed(bool state);
};

/// A colour field: a swatch and its "#RRGGBBAA" text; the button opens the
/// panel's colour picker.
class ColorAgent final : public Agent {
public:
    static void Describe(Engine::TypeBuilder<ColorAgent>& type);
    void Load() override;
    void Edit(Engine::Json v) override;
    void UpdateColor();
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> text;

private:
    void OpenPicker();
    void OnAccepted(Engine::Color color);
};

/// A marked method: a widget for each parameter, then the execute button.
class MethodAgent final : public Agent {
public:
    static void Describe(Engine::TypeBuilder<MethodAgent>& type);
    using Agent::Load;
    void Load(const Engine::MethodInfo& method, Engine::Component& component, const Vesper::Command& attribute);
    void Settings(const ::BriskTools::Vesper::Settings& s) override;
    void Tick() override;
    /// Calls the method with the arguments as they stand; false when they do
    /// not read as its parameters.
    bool Execute();

    Engine::Ref<Engine::Button> executeButton;
    std::vector<Engine::Json> parametorObjects;
    std::string description;

private:
    VesperGUI* Panel() const;
    const Engine::MethodInfo* method_ = nullptr;
    std::vector<Engine::Ref<Agent>> parameterAgents_;
};

/// The panel a widget belongs to, through its group; none while unplaced.
VesperGUI* PanelOf(const Agent& agent);
/// A colour in its JSON form, and back.
Engine::Color ColorOf(const Engine::Json& value);
Engine::Json JsonOf(Engine::Color color);

}  // namespace BriskTools::Vesper
