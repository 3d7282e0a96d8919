/*
 * Switches a circular gauge between a usable and an unusable look and drives its timed fill.
 * SetActive records in _usableShown which look it put up, so that hiding undoes the same one.
 * StartFill feeds CircleGaugeUI::UpdateValue from 0 to 1 and ends in OnFillFull, which runs the
 * stored callback.
 */
#include "game/characters/gauges/interaction_ui.h"

#include "engine/reflection/type_builder.h"

namespace Garage {

void InteractionUI::Describe(Engine::TypeBuilder<InteractionUI>& type) {
    type.Name("Garage.InteractionUI").Base<CircleGaugeUI>();
    type.Field("_cross", &InteractionUI::_cross);
}

void InteractionUI::OnCreated() {
    CircleGaugeUI::OnCreated();
    for (auto& line : _cross) SetUniformScale(line.Get(), 0);
}

bool InteractionUI::SetActive(bool value, bool isInteractable) {
    // Asking for the state already held is refused even when isInteractable differs, so changing
    // looks takes a hide first. A hide does not read isInteractable at all.
    if (value == _isDisplayed) return false;
    if (value && isInteractable) {
        SetActiveBackground(true, 0);
        SetActiveFillAmount(true);
        _usableShown = true;
    } else if (value) {
        SetActiveBackground(true, 1);
        for (auto& line : _cross)
            if (line) Engine::Tween::Scale(line->GetTransform(), 1.0f, _fadeDuration).SetEase(Engine::Ease::OutBack);
        _usableShown = false;
    } else if (_usableShown) {
        // A hidden gauge never completes: the bench it was for has let go.
        StopFill();
        SetActiveBackground(false, 0);
        SetActiveFillAmount(false);
    } else {
        SetActiveBackground(false, 1);
        for (auto& line : _cross)
            if (line) Engine::Tween::Scale(line->GetTransform(), 0.0f, _fadeDuration).SetEase(Engine::Ease::Linear);
    }
    _isDisplayed = value;
    return true;
}

Engine::TweenHandle InteractionUI::StartFill(float duration, Engine::Callback<> onFull) {
    StopFill();
    _onFull = std::move(onFull);
    UpdateValue(0);
    // A negative duration counts as 0.
    _autoFill = Engine::Tween::Value(static_cast<CircleGaugeUI*>(this), 0.0f, 1.0f, duration < 0 ? 0 : duration,
                                     &CircleGaugeUI::UpdateValue)
                    .SetEase(Engine::Ease::Linear)
                    .OnComplete(this, &InteractionUI::OnFillFull);
    return _autoFill;
}

void InteractionUI::StopFill() {
    _autoFill.Kill();
    _onFull.Reset();
}

void InteractionUI::OnFillFull() {
    // The handle is emptied before the callback runs; done afterwards, it would wipe the handle of
    // a new fill started by that callback.
    _autoFill = {};
    _onFull.Invoke();
}

}  // namespace Garage
