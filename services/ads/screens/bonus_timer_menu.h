#pragma once
// The gauge screens shown while a timed bonus runs: the gauge fills from
// empty to full over the bonus's duration of game time and the screen hides
// itself when it is full. RemainingTime reads the fill while the gauge runs
// and 0 when no bonus of that kind runs; a screen hidden early stops its
// gauge, so it never reads as running after it has gone.

#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "ui/framework/menu.h"

namespace Menus {

template <class T>
class BonusTimerMenu : public BriskTools::Menus::MenuOf<T> {
public:
    float TimerDuration() const { return _timerDuration; }
    /// Stores d and empties the gauge; a running gauge starts again from empty.
    void SetTimerDuration(float d);
    float RemainingTime() const { return _remainingTime; }
    void SetRemainingTime(float value) { _remainingTime = value; }

protected:
    template <class C>
    static void DescribeGauge(Engine::TypeBuilder<C>& type) {
        type.Field("_gauge", &BonusTimerMenu::_gauge).Field("_timerDuration", &BonusTimerMenu::_timerDuration);
    }
    void OnShowStart() override { StartGauge(); }
    void OnHideStart() override;

private:
    void StartGauge();
    void OnGaugeStep();
    void OnGaugeFull() { this->Hide(); }

    Engine::Ref<Engine::Image> _gauge;
    float _timerDuration = 0;    // s
    float _remainingTime = 0;    // the gauge's fill, 0 to 1
    Engine::TweenHandle _tween;  // the fill
};

/// The player's speed bonus, with a picture of its kind.
class SpeedBonusTimerMenu final : public BonusTimerMenu<SpeedBonusTimerMenu> {
public:
    static void Describe(Engine::TypeBuilder<SpeedBonusTimerMenu>& type);
    /// The picture of a speed kind (shoes, car, horse, jetpack, plane).
    void SetSkinsIndex(int type);

private:
    Engine::Ref<Engine::Image> _picto;
    std::vector<Engine::Ref<Engine::Sprite>> _skins;
};

/// The player's magnet bonus.
class MagnetBonusTimerMenu final : public BonusTimerMenu<MagnetBonusTimerMenu> {
public:
    static void Describe(Engine::TypeBuilder<MagnetBonusTimerMenu>& type);
};

/// The worker bonus: workers stay fast until it starts hiding.
class WorkerBonusTimerMenu final : public BonusTimerMenu<WorkerBonusTimerMenu> {
public:
    static void Describe(Engine::TypeBuilder<WorkerBonusTimerMenu>& type);
};

}  // namespace Menus
