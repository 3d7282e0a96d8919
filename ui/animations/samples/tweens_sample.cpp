/*
 * Runs two demos side by side. Each stage plays its preset through the tween service, with a
 * callback bound to the stage's index that raises its count and redraws its label. Each collect
 * adds its whole amount to _total at once, while _shown follows coin by coin and is set equal to
 * it when the effect ends.
 */
#include "ui/animations/samples/tweens_sample.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "ui/framework/menu_manager.h"
#include "ui/framework/transitions/transition.h"
#include "ui/screens/utils/rich_text.h"

namespace BriskTools::Menus::Animations {

void TweensSample::Stage::Describe(Engine::TypeBuilder<Stage>& type) {
    type.Name("BriskTools.Menus.Animations.TweensSample.Stage");
    type.Field("target", &Stage::target).Field("preset", &Stage::preset).Field("ends", &Stage::ends);
}

void TweensSample::Describe(Engine::TypeBuilder<TweensSample>& type) {
    type.Name("BriskTools.Menus.Animations.TweensSample").Base<Engine::Component>();
    type.Field("_stages", &TweensSample::_stages)
        .Field("_collect", &TweensSample::_collect)
        .Field("_from", &TweensSample::_from)
        .Field("_counter", &TweensSample::_counter)
        .Field("_counterText", &TweensSample::_counterText)
        .Field("_counterBounce", &TweensSample::_counterBounce)
        .Field("_amount", &TweensSample::_amount)
        .Field("_firstCollectAt", &TweensSample::_firstCollectAt)
        .Field("_collectEvery", &TweensSample::_collectEvery)
        .Field("_playerEnds", &TweensSample::_playerEnds);
    type.Method("Collect", &TweensSample::Collect)
        .Method("Replay", &TweensSample::Replay)
        .Method("CountPlayerEnd", &TweensSample::CountPlayerEnd);
}

namespace {
// Gives null when the manager, the object holding the effect or its component is missing; callers
// test for that.
UiCollect* FindEffect() {
    MenuManager* registry = MenuManager::Instance();
    Engine::SceneObject* holder = registry ? registry->UiCollectObject() : nullptr;
    return holder ? holder->GetComponent<UiCollect>() : nullptr;
}
}  // namespace

void TweensSample::Start() {
    // Must come before Replay, since PlayStage reads _endCounts by stage index without a check.
    _endCounts.assign(_stages.size(), 0);
    if (UiCollect* effect = FindEffect(); effect && _collect) effect->PrewarmCollect(*_collect);
    ShowCounter();
    Replay();
    // With the default values the first collect comes 0.4 seconds after this call, the next ones
    // at 3.4, 6.4 and so on.
    InvokeRepeating("Collect", _firstCollectAt, _collectEvery);
}

void TweensSample::Replay() {
    for (size_t i = 0; i < _stages.size(); ++i) PlayStage(i);
}

void TweensSample::PlayStage(size_t i) {
    const Stage& stage = _stages[i];
    // A replay does not reset the count; the label goes on from where it was.
    if (stage.ends) stage.ends->SetText(fmt::format("ENDS {}", _endCounts[i]));
    AnimationService::Play(stage.target.Get(), stage.preset.Get(), Action::Bind(this, [this, i] { OnStageEnded(i); }));
}

void TweensSample::OnStageEnded(size_t i) {
    if (i >= _stages.size()) return;
    ++_endCounts[i];
    if (Engine::Text* ends = _stages[i].ends.Get()) ends->SetText(fmt::format("ENDS {}", _endCounts[i]));
}

void TweensSample::CountPlayerEnd() {
    ++_playerEndCount;
    if (Engine::Text* ends = _playerEnds.Get()) ends->SetText(fmt::format("ENDS {}", _playerEndCount));
}

void TweensSample::Collect() {
    UiCollect* effect = FindEffect();
    if (!effect || !_collect || !_from || !_counter) {
        // Leaving before _total changes keeps out an amount for which no coins fly.
        Engine::Log::Warning("{0}: no collect effect, data, start or counter to collect with", GetObject().Name());
        return;
    }
    const int icons = _collect->GetObjectsCount(static_cast<float>(_amount));
    // Rounded up, so that the coins together cover the amount: 250 over 8 icons gives 257 / 8 =
    // 32. The inner max prevents a division by zero, the outer one keeps the step at 1 or more.
    _step = std::max(1, (_amount + icons - 1) / std::max(1, icons));
    _total += _amount;
    effect->Play(*_collect, static_cast<float>(_amount), *_from, *_counter,
                 Action::Bind(this, &TweensSample::OnCollectEnded), Action::Bind(this, &TweensSample::OnCoinLanded));
}

void TweensSample::OnCoinLanded() {
    // The cap absorbs the rounding: from 0, seven coins of 32 show 224, and the eighth gives 250,
    // not 256.
    _shown = std::min(_total, _shown + _step);
    ShowCounter();
}

void TweensSample::OnCollectEnded() {
    _shown = _total;
    ShowCounter();
    if (_counterText) AnimationService::Play(_counterText->GetRect(), _counterBounce.Get());
}

void TweensSample::ShowCounter() {
    if (_counterText) _counterText->SetText(Utils::RichText::GetCurrencyString(static_cast<float>(_shown), true));
}

}  // namespace BriskTools::Menus::Animations
