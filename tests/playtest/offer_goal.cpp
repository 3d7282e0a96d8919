// The rewarded offer that stands in for a zone he cannot afford: he walks
// onto its disc, stands still, and watches the video; the zone must gain
// exactly one level from it. An offer whose video does not come is closed,
// which frees him and gives nothing.
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/vault/account.h"
#include "game/economy/zones/unlock_conditions.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/economy/zones/unlock_zone_rv_bonus.h"
#include "services/ads/screens/rv_bonus_menu.h"
#include "tests/playtest/found.h"
#include "tests/playtest/goals.h"
#include "ui/screens/utils/rewarded_video_button.h"

namespace Playtest {

namespace {

using BriskTools::UnlockZone::UnlockZone;
using Menus::RVBonusMenu;

/// What is left to pay on the zone's level, whatever its trigger does.
double PriceLeft(UnlockZone& zone) {
    auto* prices = dynamic_cast<const BriskTools::UnlockZone::UnlockConditionsByPriceData*>(zone.GetConditionsData());
    if (!prices) return std::numeric_limits<double>::infinity();
    return prices->GetAmount(zone, 0) - (zone.Account() ? zone.Account()->Get(0) : 0);
}

double Held(Garage::PlayerController& player) {
    auto account = player.Account();
    return account ? account->Get(0) : 0;
}

/// The offer is out on the ground and counting down.
Garage::UnlockZoneRVBonus* OfferOf(UnlockZone& zone) {
    Garage::UnlockZoneRVBonus* offer = zone._rvUnlockBonus.Get();
    if (!zone.IsOfferRunning() || !offer || !offer->IsPlaying() || !offer->GetObject().ActiveInHierarchy())
        return nullptr;
    return offer;
}

class OfferGoal final : public Goal {
public:
    const char* Name() const override { return "take an offer"; }
    bool OnScreen() const override { return true; }

    bool Wanted(Context& c) override {
        UnlockZone* zone = zone_.Get();
        if (!zone) {
            zone_ = nullptr;
            return Choose(c);
        }
        RVBonusMenu* menu = RVBonusMenu::Existing();
        const bool screenUp = menu && menu->IsShownOrAlmost();
        if (!zone->IsOfferRunning()) {
            // Over: a video watched to its end is one level, anything else none.
            const int expected = level_ + (watched_ ? 1 : 0);
            if (zone->Level() != expected)
                Engine::Log::Error("playtest: the offer of {} took the zone from level {} to {}, not {}",
                                   zone->GetObject().Name(), level_, zone->Level(), expected);
            zone_ = nullptr;
            next_ = c.now + kBetweenOffers;
            return false;
        }
        if (screenUp) {
            if (screenSince_ < 0) screenSince_ = c.now;
            return true;
        }
        if (screenSince_ >= 0) {
            // Closed with no video: he is free, and the offer runs on without him.
            if (c.player.IsLocked())
                Engine::Log::Error("playtest: the player is still held after the offer of {} closed",
                                   zone->GetObject().Name());
            zone_ = nullptr;
            next_ = c.now + kBetweenOffers;
            return false;
        }
        // On his way; he gives up once he can pay the zone, or when held elsewhere.
        if (c.player.IsLocked() || PriceLeft(*zone) <= Held(c.player) || !OfferOf(*zone)) {
            zone_ = nullptr;
            return false;
        }
        return true;
    }

    void Act(Context& c) override {
        UnlockZone* zone = zone_.Get();
        if (!zone) return;
        if (screenSince_ < 0) {
            if (Garage::UnlockZoneRVBonus* offer = OfferOf(*zone)) c.WalkTo(offer->GetTransform().Position(), 0.3f);
            return;
        }
        c.stick.Release();
        if (watched_) return;  // the card plays; the screen closes by itself
        RVBonusMenu* menu = RVBonusMenu::Existing();
        if (!menu || menu->State() != RVBonusMenu::States::Shown) return;
        for (auto* button : Found<BriskTools::Menus::Utils::RewardedVideoButton>()) {
            if (!button->IsReady() || !button->IsInteractable() ||
                !button->GetTransform().IsChildOf(menu->GetTransform()))
                continue;
            const Engine::Vector3 at = button->GetTransform().Position();
            c.stick.Tap({at.x, at.y});
            c.videoAsked = true;
            watched_ = true;
            return;
        }
        if (c.now - screenSince_ > kNoVideoWait) menu->Hide();
    }

private:
    static constexpr float kBetweenOffers = 30;  // s of game time
    static constexpr float kNoVideoWait = 4;     // s on the screen with no video ready

    bool Choose(Context& c) {
        if (c.now < next_ || c.player.IsLocked() || !c.player.IsInState("NoToolState")) return false;
        float nearest = std::numeric_limits<float>::max();
        for (UnlockZone* zone : Found<UnlockZone>()) {
            Garage::UnlockZoneRVBonus* offer = OfferOf(*zone);
            if (!offer || PriceLeft(*zone) <= Held(c.player)) continue;
            const float d = glm::distance(offer->GetTransform().Position(), c.Where());
            if (d < nearest) {
                nearest = d;
                zone_ = zone;
            }
        }
        if (UnlockZone* zone = zone_.Get()) {
            level_ = zone->Level();
            watched_ = false;
            screenSince_ = -1;
            return true;
        }
        return false;
    }

    Engine::Ref<UnlockZone> zone_;
    int level_ = 0;
    bool watched_ = false;
    float screenSince_ = -1;
    float next_ = 0;
};

}  // namespace

std::unique_ptr<Goal> MakeOfferGoal() {
    return std::make_unique<OfferGoal>();
}

}  // namespace Playtest
