#pragma once
// UiCollect: the stream of currency icons that flies from a point of the
// screen to a counter when the player earns money. The screen registry
// makes it once, from its template, as its child "UiCollect". A
// UiCollectData asset gives the icon, how many icons an amount is worth and
// the flight's timings and curves. The spawning and the flights run on the
// tween service's host, in real time, so they play on while the game's
// time scale is 0. Icons come from a UiPool on the same object.
//
//     collect.Play(*coins, gained, from, counter, Action::Bind(this, &Counter::Bounce), {});

#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/asset.h"
#include "engine/tween/animation_curve.h"
#include "ui/animations/animation_service.h"
#include "ui/animations/ui_pool.h"

namespace BriskTools::Menus::Animations {

class UiCollect;

/// A pair of whole numbers, read from data as {"x": .., "y": ..}.
struct CollectRange {
    static void Describe(Engine::TypeBuilder<CollectRange>& type);
    int x = 0, y = 0;
};

class UiCollectData final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<UiCollectData>& type);

    float InitialDelay() const { return _initialDelay; }
    Engine::SceneObject* Template() const { return _template.Get(); }
    int PrewarmObjectsCount() const { return _prewarmObjectsCount; }
    float SpawnDuration() const { return _spawnDuration; }
    float Duration() const { return _duration; }
    const Engine::AnimationCurve& MoveCurve() const { return _moveCurve; }
    const Engine::AnimationCurve& HorizontalShiftCurve() const { return _horizontalShiftCurve; }
    const Engine::AnimationCurve& VerticalShiftCurve() const { return _verticalShiftCurve; }
    /// A new random offset between the bounds, both included, at every read.
    float RollHorizontalShift() const;
    float RollVerticalShift() const;

    /// The icons for an amount: the amount's place in the amount range,
    /// clamped, taken onto the icon range and rounded half to even.
    int GetObjectsCount(float currency) const;

    float _initialDelay = 0;
    Engine::Ref<Engine::SceneObject> _template;  // must carry a UiCollectObject
    int _prewarmObjectsCount = 0;
    float _spawnDuration = 0.5f;  // all icons of a play leave within it
    Engine::Vector2 _currencyAmount{10, 1000};
    CollectRange _collectObjectsAmount{10, 100};
    float _duration = 0.5f;  // one icon's flight
    Engine::AnimationCurve _moveCurve = Engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
    Engine::Vector2 _horizontalShiftBounds{-1, 1};  // world units: pixels on an overlay
    Engine::AnimationCurve _horizontalShiftCurve =
        Engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    Engine::Vector2 _verticalShiftBounds{-1, 1};
    Engine::AnimationCurve _verticalShiftCurve = Engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
};

/// One flying icon.
class UiCollectObject final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UiCollectObject>& type);

    /// Flies to the target, read every frame, and lands exactly on it; then
    /// MoveEnd, then the effect takes the icon back.
    void MoveTo(Engine::Transform& to, UiCollectData& data, UiCollect* collect);
    /// Ends any flight of this icon; a later one starts afresh.
    void EndFlight() { ++_flight; }

    /// Called when the icon lands; dropped with its owner.
    Action MoveEnd;

private:
    static Engine::Routine MovingTo(Engine::Ref<UiCollectObject> self, uint64_t flight,
                                    Engine::Ref<Engine::Transform> to, Engine::Ref<UiCollectData> data,
                                    Engine::Ref<UiCollect> collect);
    uint64_t _flight = 0;  // flights started; an older flight stops moving the icon
};

class UiCollect final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UiCollect>& type);

    Engine::Canvas* canvas();
    Utils::UiPool* uiPool();

    /// As many icons as the amount is worth. onEnd comes once the last icon
    /// has landed, and never when the amount is worth no icon.
    void Play(UiCollectData& collectData, float currency, Engine::RectTransform& fromUi, Engine::RectTransform& toUi,
              Action onEnd = {}, Action onEachObjectMoveEnd = {});
    /// That many icons, drawn above the effect's siblings.
    void Play(UiCollectData& collectData, int amount, Engine::RectTransform& fromUi, Engine::RectTransform& toUi,
              Action onEnd = {}, Action onEachObjectMoveEnd = {});
    void PrewarmCollect(UiCollectData& collectData);
    bool CollectWasPrewarmed(const UiCollectData& collectData);
    void SetRenderMode(Engine::RenderMode mode);

    /// One icon at `at`, on its way to moveTo; null when the data's template
    /// has no UiCollectObject.
    UiCollectObject* CreateObject(Engine::Transform& at, Engine::Transform& moveTo, UiCollectData& collectData,
                                  Action onEachObjectMoveEnd);
    void RemoveObject(UiCollectObject& collectObject);
    /// The icons in flight.
    const std::vector<Engine::Ref<Engine::SceneObject>>& MovingObjects() const { return _movingObjects; }

protected:
    void Start() override;
    void OnDisabled() override;

private:
    static Engine::Routine PlayingCollect(Engine::Ref<UiCollect> self, Engine::Ref<UiCollectData> data, int count,
                                          Engine::Ref<Engine::RectTransform> from,
                                          Engine::Ref<Engine::RectTransform> to, Action onEnd,
                                          Action onEachObjectMoveEnd);

    Engine::Ref<Engine::Canvas> m_canvas;
    Engine::Ref<Utils::UiPool> m_uiPool;
    std::vector<Engine::Ref<Engine::SceneObject>> _movingObjects;
    Engine::RenderMode _renderMode = Engine::RenderMode::ScreenSpaceOverlay;
};

}  // namespace BriskTools::Menus::Animations
