#pragma once
// NiceToggle: the console's sliding on/off switch. A knob glides between the
// two ends of a track, and the track and label take each state's colours;
// an instant switch jumps instead.
//
// The glide runs on unscaled time: the console can freeze the game's clock
// while it shows, and its switches must still move.

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/maths/maths.h"
#include "engine/scene/component.h"
#include "engine/scheduling/callback.h"

namespace BriskTools::Vesper {

class NiceToggle final : public Engine::Component {
public:
    struct StateSettings {
        static void Describe(Engine::TypeBuilder<StateSettings>& type);
        std::string text;
        Engine::Color textColor = Engine::Color::White();
        Engine::Color backColor = Engine::Color::White();
    };

    /// Units the knob's centre stops beyond the point where its edge meets the track's end.
    static constexpr float offset = 20;
    static constexpr float kColorRate = 5;  // fraction of the way a second
    static constexpr float kKnobRate = 10;

    static void Describe(Engine::TypeBuilder<NiceToggle>& type);

    /// Sets the state without a glide or a call.
    void Initialize(bool b);
    /// The switch's button: flips the state and tells pressed.
    void Press();
    /// Takes the state's label and target colours and the knob's target.
    void Refresh();
    /// Puts the colours and the knob on their targets at once.
    void Teleport();

    bool Value() const { return value; }

    Engine::Ref<Engine::RectTransform> centerRT;
    Engine::Ref<Engine::Image> backImage;
    Engine::Ref<Engine::RectTransform> backRT;
    Engine::Ref<Engine::Text> text;
    StateSettings trueSet{"On", Engine::Color::White(), Engine::Color::White()};
    StateSettings falseSet{"Off", Engine::Color::White(), Engine::Color::White()};
    bool instant = false;

    /// Set by the console's bool widget; hears the new state.
    Engine::Callback<bool> pressed;

private:
    /// Aims at the off state, so a switch that nobody initialises still shows one.
    void OnCreated() override { Refresh(); }
    void Update() override;
    float KnobTravel() const;
    void PlaceKnob(float x);

    bool value = false;
    Engine::Color backColor = Engine::Color::White();
    Engine::Color textColor = Engine::Color::White();
    float position = 0;  // the knob's target x
    float p = 0;         // the knob's gliding x
};

}  // namespace BriskTools::Vesper
