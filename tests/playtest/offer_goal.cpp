// The rewarded offer that stands in for a zone he cannot afford: he walks
// onto its disc, stands still, and watches the video; the zone must gain
// exactly one level from it. An offer whose video does not come is closed,
// which frees him and gives nothing.
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/canvas/event_system.h"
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
        // A restart makes a new world: a reference into the last one means nothing there.
        if (run_ != FoundRun()) {
            run_ = FoundRun();
            zone_ = nullptr;
        }
        UnlockZone* zone = zone_.Get();
        if (!zone) {
            zone_ = nullptr;
            return Choose(c);
        }
        RVBonusMenu* menu = RVBonusMenu::Existing();
        const bool screenUp = menu && menu->IsShownOrAlmost();
        if (!zone->IsOfferRunning()) {
            // Over: at most one level, and that only for a video he asked for
            // (which the card may still have closed before its end).
            const int gained = zone->Level() - level_;
            if (gained > 1 || (gained == 1 && !watched_))
                Engine::Log::Error("playtest: the offer of {} took the zone from level {} to {}{}",
                                   zone->GetObject().Name(), level_, zone->Level(), watched_ ? "" : " with no video");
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
        RVBonusMenu* menu = RVBonusMenu::Existing();
        if (!menu || menu->State() != RVBonusMenu::States::Shown) return;
        // The button is dead while its video plays; alive again after one
        // that was closed before its end, when he asks once more.
        for (auto* button : Found<BriskTools::Menus::Utils::RewardedVideoButton>()) {
            if (!button->IsReady() || !button->IsInteractable() ||
                !button->GetTransform().IsChildOf(menu->GetTransform()) || c.now - lastTap_ < kRetap)
                continue;
            const Engine::Vector3 at = button->GetTransform().Position();
            c.stick.Tap({at.x, at.y});
            c.videoAsked = true;
            watched_ = true;
            lastTap_ = c.now;
            return;
        }
        // No video comes: he turns the offer down with the screen's close button.
        if (c.now - screenSince_ < kNoVideoWait || c.now - lastTap_ < kNoVideoWait || c.now - lastClose_ < kRetap)
            return;
        for (auto* close : Found<Engine::Button>())
            if (close->GetObject().Name() == "Close" && close->GetTransform().IsChildOf(menu->GetTransform())) {
                const Engine::Vector3 at = close->GetTransform().Position();
                c.stick.Tap({at.x, at.y});
                lastClose_ = c.now;
            }
    }

private:
    static constexpr float kBetweenOffers = 30;  // s of game time
    static constexpr float kNoVideoWait = 4;     // s on the screen with no video ready
    static constexpr float kRetap = 2;           // s between two taps of the button

    bool Choose(Context& c) {
        // A free level can wait; the car at the barrier cannot.
        if (c.now < next_ || c.player.IsLocked() || !c.player.IsInState("NoToolState") || GateWaitsForThePlayer())
            return false;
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
            lastTap_ = -100;
            return true;
        }
        return false;
    }

    Engine::Ref<UnlockZone> zone_;
    int level_ = 0;
    bool watched_ = false;
    float screenSince_ = -1;
    float lastTap_ = -100, lastClose_ = -100;
    float next_ = 0;
    uint64_t run_ = 0;
};

}  // namespace

std::unique_ptr<Goal> MakeOfferGoal() {
    return std::make_unique<OfferGoal>();
}

}  // namespace Playtest
