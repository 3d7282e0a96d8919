/*
 * Sends a stream of pooled icons from one UI point to another. Play starts the PlayingCollect
 * routine, which calls CreateObject for each icon; that takes an icon from the pool and starts its
 * MovingTo routine, which on arrival hands the icon back through RemoveObject. Both routines hold
 * refs and test them again after a wait before using them, since the effect, the data or the end
 * points may go away between frames. _movingObjects lists the icons in flight, so OnDisabled can
 * return them early. Delays and flight times are measured in unscaled time, so a time scale of 0
 * does not stop them.
 */
#include "ui/animations/ui_collect.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "ui/framework/menu_manager.h"
#include "ui/framework/transitions/transition.h"

namespace BriskTools::Menus::Animations {

void CollectRange::Describe(Engine::TypeBuilder<CollectRange>& type) {
    type.Name("BriskTools.Menus.Animations.CollectRange");
    type.Field("x", &CollectRange::x).Field("y", &CollectRange::y);
}

// ---- data -------------------------------------------------------------------

void UiCollectData::Describe(Engine::TypeBuilder<UiCollectData>& type) {
    type.Name("BriskTools.Menus.Animations.UiCollectData").Base<Engine::Asset>();
    type.Field("_initialDelay", &UiCollectData::_initialDelay)
        .Field("_template", &UiCollectData::_template)
        .Field("_prewarmObjectsCount", &UiCollectData::_prewarmObjectsCount)
        .Field("_spawnDuration", &UiCollectData::_spawnDuration)
        .Field("_currencyAmount", &UiCollectData::_currencyAmount)
        .Field("_collectObjectsAmount", &UiCollectData::_collectObjectsAmount)
        .Field("_duration", &UiCollectData::_duration)
        .Field("_moveCurve", &UiCollectData::_moveCurve)
        .Field("_horizontalShiftBounds", &UiCollectData::_horizontalShiftBounds)
        .Field("_horizontalShiftCurve", &UiCollectData::_horizontalShiftCurve)
        .Field("_verticalShiftBounds", &UiCollectData::_verticalShiftBounds)
        .Field("_verticalShiftCurve", &UiCollectData::_verticalShiftCurve);
}

// Gives a new value on each call, so MovingTo calls it once per flight and keeps the result;
// rolling every frame would make the icon jitter.
float UiCollectData::RollHorizontalShift() const {
    return Engine::Runtime::Current().GetRandom().Range(_horizontalShiftBounds.x, _horizontalShiftBounds.y);
}
float UiCollectData::RollVerticalShift() const {
    return Engine::Runtime::Current().GetRandom().Range(_verticalShiftBounds.x, _verticalShiftBounds.y);
}

// Maps the currency linearly from its range onto the icon count range, clamped at both ends. With
// currency 0 to 100 and icons 5 to 15, 50 gives t = 0.5 and 10 icons, and 250 gives t = 1 and 15
// icons.
int UiCollectData::GetObjectsCount(float currency) const {
    const double low = _currencyAmount.x, high = _currencyAmount.y;
    // An empty currency range would divide by zero, so it takes t = 0 and thus the lower icon
    // count.
    const double t = high == low ? 0 : std::clamp((currency - low) / (high - low), 0.0, 1.0);
    const double count = _collectObjectsAmount.x + (_collectObjectsAmount.y - _collectObjectsAmount.x) * t;
    return Engine::Maths::RoundToInt(static_cast<float>(count));
}

// ---- one icon ---------------------------------------------------------------

void UiCollectObject::Describe(Engine::TypeBuilder<UiCollectObject>& type) {
    type.Name("BriskTools.Menus.Animations.UiCollectObject").Base<Engine::Component>();
}

// Raising _flight makes any older MovingTo of this icon fail its check and stop, so two routines
// never steer one icon.
void UiCollectObject::MoveTo(Engine::Transform& to, UiCollectData& data, UiCollect* collect) {
    AnimationService::Play(MovingTo(Engine::Ref<UiCollectObject>(this), ++_flight, Engine::Ref<Engine::Transform>(&to),
                                    Engine::Ref<UiCollectData>(&data), Engine::Ref<UiCollect>(collect)));
}

Engine::Routine UiCollectObject::MovingTo(Engine::Ref<UiCollectObject> self, uint64_t flight,
                                          Engine::Ref<Engine::Transform> to, Engine::Ref<UiCollectData> data,
                                          Engine::Ref<UiCollect> collect) {
    if (!self || !to || !data) co_return;
    // Start point and shifts are read once and stay fixed for the flight, while the target's
    // position is read each frame, so the icon follows a moving target.
    const Engine::Vector3 start = self->GetTransform().Position();
    const float shiftX = data->RollHorizontalShift(), shiftY = data->RollVerticalShift();
    const float started = Engine::Time::Unscaled();
    const float duration = data->Duration();
    // The icon may be handed out again, to another flight, while this one waits.
    auto mine = [&] { return self && self->_flight == flight && to && data; };
    // With a duration of 0 the body never runs, so there is no division by zero below and the icon
    // goes straight to the target.
    while (mine() && Engine::Time::Unscaled() < started + duration) {
        const float s = (Engine::Time::Unscaled() - started) / duration;
        // Base path plus sideways offsets, each scaled by its curve at s. With start x 0, target x
        // 100, a move curve value of 0.5, shiftX 20 and a horizontal curve value of 1, x is 50 +
        // 20 = 70.
        self->GetTransform().SetPosition(start + (to->Position() - start) * data->MoveCurve().Evaluate(s) +
                                         Engine::Vector3(1, 0, 0) * shiftX * data->HorizontalShiftCurve().Evaluate(s) +
                                         Engine::Vector3(0, 1, 0) * shiftY * data->VerticalShiftCurve().Evaluate(s));
        co_await Engine::NextFrame();
    }
    // The loop also ends when the flight was taken over or a ref was lost; then neither the
    // callback nor the return to the pool may run from here.
    if (!mine()) co_return;
    self->GetTransform().SetPosition(to->Position());
    if (self->MoveEnd.IsSet()) self->MoveEnd.Invoke();
    // The callback may have destroyed the icon or the effect, so both are tested again.
    if (self && collect) collect->RemoveObject(*self);
}

// ---- the effect -------------------------------------------------------------

void UiCollect::Describe(Engine::TypeBuilder<UiCollect>& type) {
    type.Name("BriskTools.Menus.Animations.UiCollect").Base<Engine::Component>();
}

Engine::Canvas* UiCollect::canvas() {
    if (!m_canvas) m_canvas = Engine::Ref<Engine::Canvas>(GetComponent<Engine::Canvas>());
    return m_canvas.Get();
}

Utils::UiPool* UiCollect::uiPool() {
    if (!m_uiPool) m_uiPool = Engine::Ref<Utils::UiPool>(GetComponent<Utils::UiPool>());
    return m_uiPool.Get();
}

void UiCollect::Start() {
    Engine::Canvas* c = canvas();
    if (!c) return;
    if (ScreenSpaceCamera* ui = ScreenSpaceCamera::Instance())
        if (Engine::Camera* camera = ui->GetCamera()) c->SetWorldCamera(camera);
    // Remembers the canvas's own mode, so SetRenderMode can tell whether a request changes
    // anything.
    _renderMode = c->GetRenderMode();
}

void UiCollect::OnDisabled() {
    std::vector<Engine::Ref<Engine::SceneObject>> moving;
    // The list is emptied before the loop, so nothing called from it can change the vector being
    // walked.
    moving.swap(_movingObjects);
    Utils::UiPool* pool = uiPool();
    for (Engine::Ref<Engine::SceneObject>& icon : moving) {
        if (!icon) continue;
        if (UiCollectObject* o = icon->GetComponent<UiCollectObject>()) o->EndFlight();
        if (pool) pool->Remove(*icon);
    }
}

// The argument type picks the overload: a float is an amount of currency to convert, an int is the
// number of icons itself. With the ranges 0 to 100 and 5 to 15, 50.0f sends 10 icons and 50 sends
// 50.
void UiCollect::Play(UiCollectData& collectData, float currency, Engine::RectTransform& fromUi,
                     Engine::RectTransform& toUi, Action onEnd, Action onEachObjectMoveEnd) {
    Play(collectData, collectData.GetObjectsCount(currency), fromUi, toUi, std::move(onEnd),
         std::move(onEachObjectMoveEnd));
}

void UiCollect::Play(UiCollectData& collectData, int amount, Engine::RectTransform& fromUi, Engine::RectTransform& toUi,
                     Action onEnd, Action onEachObjectMoveEnd) {
    GetTransform().SetAsLastSibling();
    AnimationService::Play(PlayingCollect(Engine::Ref<UiCollect>(this), Engine::Ref<UiCollectData>(&collectData),
                                          amount, Engine::Ref<Engine::RectTransform>(&fromUi),
                                          Engine::Ref<Engine::RectTransform>(&toUi), std::move(onEnd),
                                          std::move(onEachObjectMoveEnd)));
}

// onEnd runs only after a full stream; each early return leaves without it.
Engine::Routine UiCollect::PlayingCollect(Engine::Ref<UiCollect> self, Engine::Ref<UiCollectData> data, int count,
                                          Engine::Ref<Engine::RectTransform> from,
                                          Engine::Ref<Engine::RectTransform> to, Action onEnd,
                                          Action onEachObjectMoveEnd) {
    // Also keeps the division by count below from meeting zero.
    if (count < 1 || !data) co_return;
    if (data->InitialDelay() > 0) co_await Engine::SecondsUnscaled(data->InitialDelay());
    if (!data) co_return;
    // The pause follows every icon, the last included. With 5 icons, a spawn duration of 1 and a
    // flight of 2 seconds, icons leave at about 0, 0.2, 0.4, 0.6 and 0.8, the loop ends at 1 and
    // onEnd runs at about 3, after the last landing at 2.8.
    const float spacing = data->SpawnDuration() / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Without its effect, its start or its counter, the stream stops.
        if (!self || !from || !to || !data) co_return;
        // The callback is copied for each icon; moving it would leave the later icons without one.
        self->CreateObject(from->GetTransform(), to->GetTransform(), *data, onEachObjectMoveEnd);
        // With no spawn duration the icons still leave one per frame and not all at once.
        if (spacing > 0)
            co_await Engine::SecondsUnscaled(spacing);
        else
            co_await Engine::NextFrame();
    }
    if (!data) co_return;
    co_await Engine::SecondsUnscaled(data->Duration());
    onEnd.Invoke();
}

UiCollectObject* UiCollect::CreateObject(Engine::Transform& at, Engine::Transform& moveTo, UiCollectData& collectData,
                                         Action onEachObjectMoveEnd) {
    Engine::SceneObject* original = collectData.Template();
    Utils::UiPool* pool = uiPool();
    if (!original || !pool) {
        Engine::Log::Error("{0}: the collect data {1} has no icon template, or the effect no pool", GetObject().Name(),
                           collectData.Name());
        return nullptr;
    }
    Engine::SceneObject& icon = pool->Create(*original);
    UiCollectObject* o = icon.GetComponent<UiCollectObject>();
    if (!o) {
        Engine::Log::Error("{0}: the icon template {1} has no UiCollectObject", GetObject().Name(), original->Name());
        // The icon is already out of the pool, so it has to go back before giving up.
        pool->Remove(icon);
        return nullptr;
    }
    // MovingTo takes the icon's current position as its start, so this must come before MoveTo.
    icon.GetTransform().SetPosition(at.Position());
    o->MoveEnd = std::move(onEachObjectMoveEnd);
    o->MoveTo(moveTo, collectData, this);
    _movingObjects.emplace_back(&icon);
    return o;
}

void UiCollect::RemoveObject(UiCollectObject& collectObject) {
    // Pooled icons are used again, so the old callback and whatever it captured are let go here.
    collectObject.MoveEnd = {};
    Utils::UiPool* pool = uiPool();
    Engine::SceneObject& icon = collectObject.GetObject();
    // The icon leaves the list only when the pool took it back; otherwise OnDisabled still finds
    // it.
    if (pool && pool->Remove(icon)) std::erase(_movingObjects, Engine::Ref<Engine::SceneObject>(&icon));
}

void UiCollect::PrewarmCollect(UiCollectData& collectData) {
    if (collectData.PrewarmObjectsCount() > 0 && collectData.Template() && uiPool())
        uiPool()->PrewarmPool(*collectData.Template(), collectData.PrewarmObjectsCount());
}

// Tells whether the pool knows this template at all, not how many icons are ready.
bool UiCollect::CollectWasPrewarmed(const UiCollectData& collectData) {
    return collectData.Template() && uiPool() && uiPool()->PoolExists(*collectData.Template());
}

void UiCollect::SetRenderMode(Engine::RenderMode mode) {
    if (mode == _renderMode) return;
    _renderMode = mode;
    if (Engine::Canvas* c = canvas()) c->SetRenderMode(mode);
}

}  // namespace BriskTools::Menus::Animations
