/*
 * Keeps a button's look and a stat's level in step with an amount of money that others hand in.
 * Refresh stores that amount and draws level, cost and affordability from it; OnClick tests the
 * cost again and passes to Upgrade, which takes the money, announces the spending and raises the
 * level. The level change comes back through OnLevelUpdated into Refresh, so a purchase redraws
 * the button without a direct call.
 */
#include "game/economy/stats/incremental_stat_button.h"

#include <cmath>
#include <string>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/maths/maths.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace BriskTools::Tierkit {

void IncrementalStatButton::Describe(Engine::TypeBuilder<IncrementalStatButton>& type) {
    type.Name("BriskTools.Tierkit.IncrementalStatButton").Base<Engine::Component>();
    type.Field("stat", &IncrementalStatButton::stat)
        .Field("levelIndexText", &IncrementalStatButton::levelIndexText)
        .Field("costText", &IncrementalStatButton::costText)
        .Field("activeWhenEnabled", &IncrementalStatButton::activeWhenEnabled)
        .Field("activeWhenDisabled", &IncrementalStatButton::activeWhenDisabled)
        .Field("upgradeEffectsToInstantiate", &IncrementalStatButton::upgradeEffectsToInstantiate)
        .Field("upgradeEffectsToPlay", &IncrementalStatButton::upgradeEffectsToPlay)
        .Field("OnUpgrade", &IncrementalStatButton::OnUpgrade);
    type.Method("Refresh", &IncrementalStatButton::Refresh, {}, {{"money"}})
        .Method("OnClick", &IncrementalStatButton::OnClick);
}

Engine::Button* IncrementalStatButton::GetButton() {
    if (!_button) _button = GetComponent<Engine::Button>();
    return _button.Get();
}

void IncrementalStatButton::OnCreated() {
    if (Engine::Button* button = GetButton())
        button->onClick.Add(this, &IncrementalStatButton::OnClick);
    else
        Engine::Log::Error("{}: an upgrade button needs a Button on its object", GetObject().Name());
    Refresh(money);
    if (IncrementalStat* s = stat.Get()) s->OnLevelUpdated.Add(this, &IncrementalStatButton::OnLevelUpdated);
}

void IncrementalStatButton::OnDestroyed() {
    if (IncrementalStat* s = stat.Get()) s->OnLevelUpdated.Remove(this, &IncrementalStatButton::OnLevelUpdated);
    if (Engine::Button* button = _button.Get()) button->onClick.Remove(this, &IncrementalStatButton::OnClick);
}

void IncrementalStatButton::OnLevelUpdated(int) {
    Refresh(money);
}

bool IncrementalStatButton::IsAtTopLevel() const {
    const IncrementalStat* s = stat.Get();
    return s && s->HasMaxLevel() && s->Level() >= s->maxLevel;
}

void IncrementalStatButton::Refresh(float value) {
    money = value;
    IncrementalStat* s = stat.Get();
    if (!s) return;
    const int level = s->Level();
    const bool top = IsAtTopLevel();
    const float cost = s->GetCostAtLevel(level);
    if (Engine::Text* text = levelIndexText.Get()) text->SetText(std::to_string(level));
    if (Engine::Text* text = costText.Get())
        text->SetText(std::to_string(Engine::Maths::SaturateToInt64(std::trunc(cost))));
    const bool affordable = !top && money >= cost;
    // isEnabled starts empty, which equals neither true nor false, so the first call with a stat
    // set reaches the button and both object lists even when the answer is false.
    if (isEnabled == affordable) return;
    isEnabled = affordable;
    if (Engine::Button* button = GetButton()) button->SetInteractable(affordable);
    for (const auto& o : activeWhenEnabled)
        if (o) o->SetActive(affordable);
    for (const auto& o : activeWhenDisabled)
        if (o) o->SetActive(!affordable);
}

// Reflection also exposes this method, so it can run without the Button's interactable check and
// must test level and cost itself.
void IncrementalStatButton::OnClick() {
    IncrementalStat* s = stat.Get();
    // At the top level the level write keeps the level: there is nothing to buy.
    if (!s || IsAtTopLevel()) return;
    const float cost = s->GetCostAtLevel(s->Level());
    if (cost <= money) Upgrade(cost);
}

void IncrementalStatButton::Upgrade(float cost) {
    IncrementalStat* s = stat.Get();
    if (!s) return;
    // Subtracting comes before the event because a listener may call Refresh with its own balance,
    // as TierkitDemo does, and a later subtraction would charge twice. The level rises after the
    // event so that it still carries the price paid: with the cost formula Level ^ 3 at level 2
    // and 1000 money, 992 is left, the event says 8, and the redraw after SetLevel shows level 3
    // at 27.
    money -= cost;
    OnUpgrade.Invoke(s->GetCostAtLevel(s->Level()));
    s->SetLevel(s->Level() + 1);
    Engine::Transform* parent = GetTransform().Parent();
    for (const auto& effect : upgradeEffectsToInstantiate) {
        if (!effect) continue;
        Engine::SceneObject& copy = Engine::Instantiate(effect->GetObject(), parent);
        copy.GetTransform().SetPositionAndRotation(GetTransform().Position(), Engine::Quaternion(1, 0, 0, 0));
        copy.SetActive(true);
        // The delayed call holds a Ref, so a copy destroyed before its effect ends is skipped.
        Engine::Ref<Engine::SceneObject> ref(&copy);
        Engine::Tween::DelayedCall(&copy, effect->Duration(), [ref] {
            if (ref) ref->Destroy();
        });
    }
    for (const auto& effect : upgradeEffectsToPlay)
        if (effect) effect->Play();
}

}  // namespace BriskTools::Tierkit
