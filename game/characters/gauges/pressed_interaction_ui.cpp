/*
 * Shows a fill arc that the caller drives through UpdateValue, with optional arcs marking the
 * ratio to aim for. Nothing here judges a release: PlayPerfectFX just fires its trigger when
 * called. The arcs are placed afresh at each show that asks for them, and a show without them
 * leaves the stored ratio as it was.
 */
#include "game/characters/gauges/pressed_interaction_ui.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Garage {

void PressedInteractionUI::Describe(Engine::TypeBuilder<PressedInteractionUI>& type) {
    type.Name("Garage.PressedInteractionUI").Base<CircleGaugeUI>();
    type.Field("_perfectZones", &PressedInteractionUI::_perfectZones)
        .Field("_handTuto", &PressedInteractionUI::_handTuto)
        .Field("_perfectFillFeedback", &PressedInteractionUI::_perfectFillFeedback)
        .Field("_perfectZoneRatio", &PressedInteractionUI::_perfectZoneRatio);
}

void PressedInteractionUI::OnCreated() {
    CircleGaugeUI::OnCreated();
    // Starting at scale 0 keeps the arcs out of sight when the gauge is shown without a perfect
    // zone.
    for (auto& arc : _perfectZones) SetUniformScale(arc.Get(), 0);
}

bool PressedInteractionUI::SetActive(bool value, bool withPerfectZone, float perfectZoneRatio) {
    if (value == _isDisplayed) return false;
    if (_handTuto) _handTuto->SetActive(value);
    SetActiveBackground(value, -1);
    SetActiveFillAmount(value);
    // Hiding takes the arcs along whatever the flag says; left up, they would
    // float on their own after the gauge has gone.
    if (withPerfectZone || !value) {
        if (value) {
            _perfectZoneRatio = perfectZoneRatio;
            // The ratio is measured from the arc's own start angle, or from _fillAmountAngleMin
            // when there is no arc, up to _fillAmountAngleMax. With a start of 0, a sweep of 6
            // radians and ratio 0.5 the middle lies at 3, so the zone runs from 2.8 to 3.2 plus
            // kArcMinimum.
            float start = _fillAmount ? _fillAmount->StartAngle() : _fillAmountAngleMin;
            float sweep = _fillAmountAngleMax - start;
            for (auto& arc : _perfectZones) {
                if (!arc) continue;
                arc->SetStartAngle(start + perfectZoneRatio * sweep - kPerfectZoneHalfWidth);
                arc->SetEndAngle(start + kArcMinimum + sweep * perfectZoneRatio + kPerfectZoneHalfWidth);
            }
        }
        for (auto& arc : _perfectZones)
            if (arc)
                Engine::Tween::Scale(arc->GetTransform(), value ? 1.0f : 0.0f, _fadeDuration)
                    .SetEase(Engine::Ease::OutBack);
    }
    _isDisplayed = value;
    return true;
}

void PressedInteractionUI::PlayPerfectFX() {
    if (_perfectFillFeedback) _perfectFillFeedback->SetTrigger(kPerfectTrigger);
}

}  // namespace Garage
