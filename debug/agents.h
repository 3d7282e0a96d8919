#pragma once
// The console's widget kinds (see Agent): counters, switches, colour
// swatches and method widgets.

#include <string>
#include <vector>

#include "debug/agent.h"
#include "debug/nice_toggle.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"

namespace BriskTools::Vesper {

class VesperGUI;

/// An int or float field with a step: minus and plus buttons.
class CounterAgent final : public Agent {
public:
    static void Describe(Engine::TypeBuilder<CounterAgent>& type);
    void Settings(const ::BriskTools::Vesper::Settings& s) override;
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
