/*
 * Drives each bonus screen from a single tween on its gauge's fill. Showing starts the tween, each
 * step copies the fill into _remainingTime, and completion hides the screen, which in turn stops
 * the tween and clears the value. The three menus share this through the template and add only
 * their own fields.
 */
#include "services/ads/screens/bonus_timer_menu.h"

#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"

namespace Menus {

template <class T>
void BonusTimerMenu<T>::SetTimerDuration(float d) {
    _timerDuration = d;
    if (Engine::Image* gauge = _gauge.Get()) gauge->SetFillAmount(0);
    // A running tween keeps the duration it was made with, so it is replaced to take up the new
    // one.
    if (_tween.IsPlaying()) {
        _tween.Kill();
        StartGauge();
    }
}

// The tween runs from the fill the gauge has now, so SetTimerDuration should empty it before each
// showing. Without a gauge there is no tween, and so nothing here hides the screen.
template <class T>
void BonusTimerMenu<T>::StartGauge() {
    _tween.Kill();
    Engine::Image* gauge = _gauge.Get();
    if (!gauge) return;
    _tween = Engine::Tween::To(gauge, &Engine::Image::FillAmount, &Engine::Image::SetFillAmount, 1.0f, _timerDuration)
                 .OnUpdate(this, &BonusTimerMenu::OnGaugeStep)
                 .OnComplete(this, &BonusTimerMenu::OnGaugeFull);
}

template <class T>
void BonusTimerMenu<T>::OnGaugeStep() {
    if (Engine::Image* gauge = _gauge.Get()) _remainingTime = gauge->FillAmount();
}

template <class T>
void BonusTimerMenu<T>::OnHideStart() {
    // Hidden before the gauge is full: the bonus ends here, and a fill step
    // after this would read as a bonus still running.
    _tween.Kill();
    _remainingTime = 0;
}

// The template's bodies are in this .cpp, so a new kind of gauge menu needs its own line here to
// link.
template class BonusTimerMenu<SpeedBonusTimerMenu>;
template class BonusTimerMenu<MagnetBonusTimerMenu>;
template class BonusTimerMenu<WorkerBonusTimerMenu>;

void SpeedBonusTimerMenu::Describe(Engine::TypeBuilder<SpeedBonusTimerMenu>& type) {
    type.Name("Menus.SpeedBonusTimerMenu").Base<MenuOf<SpeedBonusTimerMenu>>();
    DescribeGauge(type);
    type.Field("_picto", &SpeedBonusTimerMenu::_picto).Field("_skins", &SpeedBonusTimerMenu::_skins);
}

void SpeedBonusTimerMenu::SetSkinsIndex(int type) {
    Engine::Image* picto = _picto.Get();
    if (!picto) return;
    // With five pictures, 0 to 4 are taken; -1 or 5 is logged and the old picture stays.
    if (type < 0 || type >= static_cast<int>(_skins.size())) {
        Engine::Log::Error("SpeedBonusTimerMenu.SetSkinsIndex({0}): no picture of that kind", type);
        return;
    }
    picto->SetSprite(_skins[type].Get());
}

void MagnetBonusTimerMenu::Describe(Engine::TypeBuilder<MagnetBonusTimerMenu>& type) {
    type.Name("Menus.MagnetBonusTimerMenu").Base<MenuOf<MagnetBonusTimerMenu>>();
    DescribeGauge(type);
}

void WorkerBonusTimerMenu::Describe(Engine::TypeBuilder<WorkerBonusTimerMenu>& type) {
    type.Name("Menus.WorkerBonusTimerMenu").Base<MenuOf<WorkerBonusTimerMenu>>();
    DescribeGauge(type);
}

}  // namespace Menus
