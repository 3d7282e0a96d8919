/*
 * Offers the worker bonus through the base pickup's sequence. Unlike a reward given straight to
 * the player, this one is only announced: Triggered fires, and its listeners do the rest.
 */
#include "services/bonuses/worker_rv_bonus.h"

#include "engine/reflection/type_builder.h"
#include "services/ads/ads_controller.h"
#include "services/ads/screens/bonus_timer_menu.h"
#include "services/ads/screens/rv_bonus_menu.h"

namespace Garage {

using Menus::RVBonusMenu;

void WorkerRVBonus::Describe(Engine::TypeBuilder<WorkerRVBonus>& type) {
    type.Name("Garage.WorkerRVBonus").Base<RVBonus>();
    type.Field("Triggered", &WorkerRVBonus::Triggered);
}

bool WorkerRVBonus::IsAvailable() const {
    const auto* gauge = Menus::WorkerBonusTimerMenu::Existing();
    return !gauge || gauge->RemainingTime() <= 0;
}

void WorkerRVBonus::OnPlayerTriggerEnter() {
    RVBonus::OnPlayerTriggerEnter();
    RVBonusMenu* menu = RVBonusMenu::Instance();
    if (!menu) return;
    menu->RewardedVideoSuccessEvent.Add(this, &WorkerRVBonus::OnRVSuccess);
    const AdsController* ads = AdsController::Existing();
    // The duration comes from the ads controller, not the player; with no controller the timer
    // gets -1.
    menu->SetTimer(ads ? ads->WorkerBonusDuration() : -1);
    menu->Show(BriskTools::Menus::Action::Bind(this, &WorkerRVBonus::OnMenuHide));
}

void WorkerRVBonus::OnMenuHide() {
    // Ends this offer's subscription, so a video watched for a later offer does not fire Triggered
    // here.
    if (RVBonusMenu* menu = RVBonusMenu::Existing())
        menu->RewardedVideoSuccessEvent.Remove(this, &WorkerRVBonus::OnRVSuccess);
    RVBonus::OnMenuHide();
}

void WorkerRVBonus::OnRVSuccess(RVBonusMenu& menu) {
    // Listeners run while the pickup is still on display; the base call then hides the menu, fires
    // BonusTriggered and despawns it.
    Triggered.Invoke();
    RVBonus::OnRVSuccess(menu);
}

}  // namespace Garage
