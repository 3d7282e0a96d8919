#include "debug/nice_toggle.h"

#include "engine/canvas/layout_group.h"
#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"

namespace BriskTools::Vesper {

void NiceToggle::StateSettings::Describe(Engine::TypeBuilder<StateSettings>& type) {
    type.Name("BriskTools.Vesper.NiceToggle.StateSettings");
    type.Field("text", &StateSettings::text)
        .Field("textColor", &StateSettings::textColor)
        .Field("backColor", &StateSettings::backColor);
}

void NiceToggle::Describe(Engine::TypeBuilder<NiceToggle>& type) {
    type.Name("BriskTools.Vesper.NiceToggle").Base<Engine::Component>();
    type.Field("centerRT", &NiceToggle::centerRT)
        .Field("backImage", &NiceToggle::backImage)
        .Field("backRT", &NiceToggle::backRT)
        .Field("text", &NiceToggle::text)
        .Field("trueSet", &NiceToggle::trueSet)
        .Field("falseSet", &NiceToggle::falseSet)
        .Field("instant", &NiceToggle::instant);
    type.Method("Press", &NiceToggle::Press)
        .Method("Refresh", &NiceToggle::Refresh)
        .Method("Teleport", &NiceToggle::Teleport)
        .Method("Initialize", &NiceToggle::Initialize);
}

float NiceToggle::KnobTravel() const {
    float track = backRT ? backRT->Width() : 0;
    float knob = centerRT ? centerRT->Width() : 0;
    float travel = track / 2 - knob / 2 + offset;
    return value ? travel : -travel;
}

void NiceToggle::PlaceKnob(float x) {
    if (!centerRT) return;
    Engine::Transform& t = centerRT->GetTransform();
    Engine::Vector3 local = t.LocalPosition();
    local.x = x;
    t.SetLocalPosition(local);
}

void NiceToggle::Refresh() {
    const StateSettings& set = value ? trueSet : falseSet;
    if (text) {
        text->SetText(set.text);
        text->SetAlignment(value ? Engine::TextAnchor::MiddleLeft : Engine::TextAnchor::MiddleRight);
    }
    textColor = set.textColor;
    backColor = set.backColor;
    position = KnobTravel();
}

void NiceToggle::Teleport() {
    if (backImage) backImage->SetColor(backColor);
    if (text) text->SetColor(textColor);
    PlaceKnob(position);
}

void NiceToggle::Update() {
    if (instant) return;
    float dt = Engine::Time::UnscaledDelta();
    if (backImage) backImage->SetColor(Engine::Maths::Lerp(backImage->GetColor(), backColor, dt * kColorRate));
    if (text) text->SetColor(Engine::Maths::Lerp(text->GetColor(), textColor, dt * kColorRate));
    p = Engine::Maths::Lerp(p, position, dt * kKnobRate);
    position = KnobTravel();  // the rects may have been laid out again
    PlaceKnob(p);
}

void NiceToggle::Initialize(bool b) {
    value = b;
    Refresh();
    Teleport();
}

void NiceToggle::Press() {
    value = !value;
    pressed(value);
    Refresh();
    if (instant) Teleport();
}

}  // namespace BriskTools::Vesper
