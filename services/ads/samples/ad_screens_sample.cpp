/*
 * Sets up each ad screen with made-up values and shows it, then leaves the bonus offer to a
 * routine that waits first. Each menu is looked up on its own and passed over when there is none,
 * so the sample also runs with only some of them.
 */
#include "services/ads/samples/ad_screens_sample.h"

#include "engine/reflection/type_builder.h"
#include "services/ads/screens/auto_ads_menu.h"
#include "services/ads/screens/bonus_timer_menu.h"
#include "services/ads/screens/rv_bonus_menu.h"
#include "services/ads/screens/vip_car_timer_menu.h"

namespace Menus {

namespace {
constexpr int kCarSpeedKind = 1;
// With the 1.5 s added below, the offer comes 6.5 s after Start.
constexpr int kAdCountdown = 5;  // s
// The offer comes once the ad countdown has gone, as the two share the top
// of a landscape window.
constexpr float kOfferDelay = kAdCountdown + 1.5f;
}  // namespace

void AdScreensSample::Describe(Engine::TypeBuilder<AdScreensSample>& type) {
    type.Name("Menus.AdScreensSample").Base<Engine::Component>();
    type.Field("_offerIcon", &AdScreensSample::_offerIcon);
}

void AdScreensSample::Start() {
    if (SpeedBonusTimerMenu* speed = SpeedBonusTimerMenu::Instance()) {
        // Set before Show, as the gauge starts with the stored duration when the show starts.
        speed->SetTimerDuration(30);
        speed->SetSkinsIndex(kCarSpeedKind);
        speed->Show();
    }
    if (MagnetBonusTimerMenu* magnet = MagnetBonusTimerMenu::Instance()) {
        magnet->SetTimerDuration(12);
        magnet->Show();
    }
    if (WorkerBonusTimerMenu* workers = WorkerBonusTimerMenu::Instance()) {
        workers->SetTimerDuration(60);
        workers->Show();
    }
    if (VIPCarTimerMenu* vip = VIPCarTimerMenu::Instance()) {
        vip->Show();
        // Writes "0:45" once. The menu does not count by itself: its caller passes each new time.
        vip->UpdateTimer(45);
    }
    if (AutoAdsMenu* countdown = AutoAdsMenu::Instance()) {
        countdown->Init(kAdCountdown);
        countdown->Show();
    }
    StartRoutine(ShowOffer(this));
}

// Static, with a Ref in place of this, because the component may be destroyed during the wait; the
// Ref is tested before it is used.
Engine::Routine AdScreensSample::ShowOffer(Engine::Ref<AdScreensSample> self) {
    co_await Engine::Seconds(kOfferDelay);
    if (!self) co_return;
    if (RVBonusMenu* offer = RVBonusMenu::Instance()) {
        offer->SetColor({0.95f, 0.55f, 0.2f, 1});
        offer->SetTitle("SPEED BOOST");
        offer->SetTimer(30);
        offer->DisplayIcon(self->_offerIcon.Get());
        offer->Show();
    }
}

}  // namespace Menus
