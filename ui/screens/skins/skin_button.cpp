/*
 * Turns clicks on one card into events that carry its id, and draws the card's state. On creation
 * the card subscribes to its two buttons, and on destruction it removes the same subscriptions. A
 * click does not change the card's own look: whoever hears SelectionEvent has to call
 * SetActiveSelection back, which lets the listener unselect the other cards in the same step.
 */
#include "ui/screens/skins/skin_button.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "ui/screens/utils/rewarded_video_button.h"

namespace Garage {

using BriskTools::Menus::Utils::RewardedVideoButton;

namespace {
// Halves go to the even neighbour whatever the floating-point mode is.
long long RoundHalfEven(float value) {
    double v = value;
    if (!std::isfinite(v)) return 0;  // a broken value must not crash the card
    double down = std::floor(v);
    double diff = v - down;
    if (diff > 0.5) return static_cast<long long>(down) + 1;
    if (diff < 0.5) return static_cast<long long>(down);
    // Exactly halfway: 2.5 floors to 2 and stays, 3.5 floors to 3 and becomes 4. For -2.5 the
    // floor is -3 with remainder -1, so comparing with 0 rather than 1 still moves it up to -2.
    long long d = static_cast<long long>(down);
    return d % 2 == 0 ? d : d + 1;
}
}  // namespace

void SkinButton::Describe(Engine::TypeBuilder<SkinButton>& type) {
    type.Name("Garage.SkinButton").Base<Engine::Component>();
    type.Field("_id", &SkinButton::_id)
        .Field("_revenue", &SkinButton::_revenue)
        .Field("_overview", &SkinButton::_overview)
        .Field("_selectionButton", &SkinButton::_selectionButton)
        .Field("_validationButton", &SkinButton::_validationButton)
        .Field("_selection", &SkinButton::_selection)
        .Field("_loup", &SkinButton::_loup)
        .Field("SelectionEvent", &SkinButton::SelectionEvent)
        .Field("ValidationEvent", &SkinButton::ValidationEvent);
}

void SkinButton::OnCreated() {
    if (auto* b = _selectionButton.Get()) b->onClick.Add(this, &SkinButton::OnSelectionClicked);
    if (auto* v = _validationButton.Get()) {
        v->GetObject().SetActive(false);
        // A card paid for by a video validates only on a video watched to the end.
        if (auto* rv = dynamic_cast<RewardedVideoButton*>(v))
            rv->OnRvSuccess.Add(this, &SkinButton::OnValidated);
        else
            v->Clicked.Add(this, &SkinButton::OnValidated);
    }
}

void SkinButton::OnDestroyed() {
    if (auto* b = _selectionButton.Get()) b->onClick.Remove(this, &SkinButton::OnSelectionClicked);
    if (auto* v = _validationButton.Get()) {
        // Has to mirror the choice made in OnCreated, or the handler would stay subscribed to the
        // other event.
        if (auto* rv = dynamic_cast<RewardedVideoButton*>(v))
            rv->OnRvSuccess.Remove(this, &SkinButton::OnValidated);
        else
            v->Clicked.Remove(this, &SkinButton::OnValidated);
    }
}

void SkinButton::OnSelectionClicked() {
    SelectionEvent.Invoke(_id);
}

void SkinButton::OnValidated() {
    ValidationEvent.Invoke(_id);
}

void SkinButton::SetActiveSelection(bool value) {
    // Each part is optional: a missing one is skipped and the rest still switch.
    if (auto* s = _selection.Get()) s->GetObject().SetActive(value);
    if (auto* v = _validationButton.Get()) v->GetObject().SetActive(value);
    if (auto* l = _loup.Get()) l->GetObject().SetActive(!value);
}

void SkinButton::SetOverview(Engine::Sprite* overview) {
    if (auto* o = _overview.Get()) o->SetSprite(overview);
}

void SkinButton::SetValue(float value, const std::string& icon) {
    // The plus sign is added here; the string overload shows its text as given.
    SetValue("+" + std::to_string(RoundHalfEven(value)) + icon);
}

void SkinButton::SetValue(const std::string& value) {
    if (auto* t = _revenue.Get()) t->SetText(value);
}

}  // namespace Garage
