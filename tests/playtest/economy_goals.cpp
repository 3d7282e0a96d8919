// The goals of money: the gate's fees, the piles, the zones and the videos.
#include <algorithm>
#include <limits>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/characters/benches/gate_tool_bench.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/vault/account.h"
#include "game/economy/vault/collectible.h"
#include "game/economy/vault/vault_stack.h"
#include "game/economy/zones/unlock_conditions.h"
#include "game/economy/zones/unlock_zone.h"
#include "tests/playtest/found.h"
#include "tests/playtest/goals.h"
#include "ui/screens/utils/rewarded_video_button.h"

namespace Playtest {

namespace {

double Held(Garage::PlayerController& player) {
    auto account = player.Account();
    return account ? account->Get(0) : 0;
}

/// What is left to pay on the zone's level; infinity when it takes no money now.
double LeftToPay(BriskTools::UnlockZone::UnlockZone& zone) {
    using BriskTools::UnlockZone::UnlockConditionsByPriceData;
    constexpr double none = std::numeric_limits<double>::infinity();
    if (zone.IsLocked() || !zone.IsActive() || !zone.GetObject().ActiveInHierarchy()) return none;
    Engine::Collider* trigger = zone.Collider();
    if (!trigger || !trigger->IsActiveAndEnabled()) return none;
    auto* prices = dynamic_cast<const UnlockConditionsByPriceData*>(zone.GetConditionsData());
    if (!prices) return none;
    const double price = prices->GetAmount(zone, 0);
    if (price <= 0) return none;
    return price - (zone.Account() ? zone.Account()->Get(0) : 0);
}

/// What lies in the piles, waiting to be picked up.
double Lying() {
    const std::vector<BriskTools::Vault::VaultCollectibleStack*>& piles =
        Found<BriskTools::Vault::VaultCollectibleStack>();
    double sum = 0;
    for (auto* pile : piles)
        if (const auto& account = pile->GetAccount()) sum += account->Get(0);
    return sum;
}

class BuyGoal final : public Goal {
public:
    const char* Name() const override { return "buy a zone"; }
    bool Wanted(Context& c) override {
        // Keep paying the zone begun while it takes money and he has some.
        if (auto* zone = zone_.Get(); zone && zone->Level() == level_ && Held(c.player) >= 1 &&
                                      LeftToPay(*zone) < std::numeric_limits<double>::infinity())
            return true;
        zone_ = nullptr;
        const std::vector<BriskTools::UnlockZone::UnlockZone*>& zones = Found<BriskTools::UnlockZone::UnlockZone>();
        float nearest = std::numeric_limits<float>::max();
        for (auto* zone : zones) {
            if (LeftToPay(*zone) > Held(c.player)) continue;
            const float d = glm::distance(zone->GetTransform().Position(), c.Where());
            if (d < nearest) {
                nearest = d;
                zone_ = zone;
                level_ = zone->Level();
            }
        }
        return static_cast<bool>(zone_);
    }
    void Act(Context& c) override {
        if (auto* zone = zone_.Get()) c.WalkTo(zone->GetTransform().Position(), 0.4f);
    }
    void Left() override { zone_ = nullptr; }

private:
    Engine::Ref<BriskTools::UnlockZone::UnlockZone> zone_;
    int level_ = 0;
};

class PilesGoal final : public Goal {
public:
    const char* Name() const override { return "pick up money"; }
    bool Wanted(Context& c) override {
        target_ = Nearest(c);
        return has_;
    }
    void Act(Context& c) override {
        if (has_) c.PushToward(target_);
    }

private:
    Engine::Vector3 Nearest(Context& c) {
        has_ = false;
        const std::vector<BriskTools::Vault::VaultCollectibleStack*>& piles =
            Found<BriskTools::Vault::VaultCollectibleStack>();
        float nearest = std::numeric_limits<float>::max();
        Engine::Vector3 best{0};
        auto consider = [&](Engine::Vector3 at) {
            Engine::Vector3 d = at - c.Where();
            d.y = 0;
            if (glm::length(d) < nearest) {
                nearest = glm::length(d);
                best = at;
                has_ = true;
            }
        };
        for (auto* pile : piles) {
            const auto& account = pile->GetAccount();
            if (!account || account->Get(0) < 1) continue;
            bool any = false;
            for (const auto& item : pile->Items())
                if (item && item->ActiveInHierarchy()) {
                    consider(item->GetTransform().Position());
                    any = true;
                }
            if (!any) consider(pile->GetTransform().Position());
        }
        // Notes lying loose, not on their way to anyone.
        const std::vector<BriskTools::Vault::CurrencyCollectible*>& notes =
            Found<BriskTools::Vault::CurrencyCollectible>();
        for (auto* note : notes)
            if (Engine::Collider* trigger = note->GetObject().GetComponent<Engine::SphereCollider>();
                trigger && trigger->IsActiveAndEnabled())
                consider(note->GetTransform().Position());
        return best;
    }
    Engine::Vector3 target_{0};
    bool has_ = false;
};

/// The zones on sale in the order they came on sale: each level of a zone
/// is a new offer.
class Offers {
public:
    /// Notes the offers new since the last look.
    void Look(float now) {
        const std::vector<BriskTools::UnlockZone::UnlockZone*>& zones = Found<BriskTools::UnlockZone::UnlockZone>();
        std::erase_if(offers_, [](const Offer& o) { return !o.zone.Get(); });
        for (auto* zone : zones) {
            if (LeftToPay(*zone) == std::numeric_limits<double>::infinity()) continue;
            auto it = std::ranges::find_if(offers_, [&](const Offer& o) { return o.zone.Get() == zone; });
            if (it == offers_.end())
                offers_.push_back({Engine::Ref<BriskTools::UnlockZone::UnlockZone>(zone), zone->Level(), now});
            else if (it->level != zone->Level())
                *it = {it->zone, zone->Level(), now};
        }
    }
    /// What to save for: the cheapest offer on sale, as each one bought
    /// earns more; but one that has waited long comes first, the oldest of
    /// those, or a station's flow could wait for it for good. Null when
    /// nothing is on sale.
    BriskTools::UnlockZone::UnlockZone* Next(float now) const {
        const Offer* best = nullptr;
        bool bestOverdue = false;
        double bestPrice = 0;
        for (const Offer& o : offers_) {
            auto* zone = o.zone.Get();
            if (!zone || zone->Level() != o.level) continue;
            const double price = LeftToPay(*zone);
            if (price == std::numeric_limits<double>::infinity()) continue;
            const bool overdue = now - o.since > kOverdue;
            const bool better = !best || (overdue && !bestOverdue) ||
                                (overdue == bestOverdue && (overdue ? o.since < best->since : price < bestPrice));
            if (better) {
                best = &o;
                bestOverdue = overdue;
                bestPrice = price;
            }
        }
        return best ? best->zone.Get() : nullptr;
    }

private:
    static constexpr float kOverdue = 90;  // s on sale
    struct Offer {
        Engine::Ref<BriskTools::UnlockZone::UnlockZone> zone;
        int level = 0;
        float since = 0;
    };
    std::vector<Offer> offers_;
};

/// Between two cars, now and then, a short round of spending on the offer
/// he saves for, once he has its price, or on picking up the money lying
/// about first when it makes up what he lacks. Cars wait meanwhile, so the
/// rounds are short.
class ShoppingGoal final : public Goal {
public:
    const char* Name() const override { return buying_ ? "buy a zone" : "pick up money"; }
    bool Wanted(Context& c) override {
        offers_.Look(c.now);
        target_ = offers_.Next(c.now);
        if (!target_ || !c.player.IsInState("NoToolState")) return false;
        const bool onRound = c.now < roundUntil_;
        if (!onRound && c.now < nextRound_) return false;
        const double left = LeftToPay(*target_), held = Held(c.player);
        if (held >= left) {
            buying_ = true;
        } else if (held + Lying() >= left && piles_.Wanted(c)) {
            buying_ = false;
        } else {
            return false;
        }
        if (!onRound) {
            roundUntil_ = c.now + kRound;
            nextRound_ = roundUntil_ + kBetweenRounds;
        }
        return true;
    }
    void Act(Context& c) override {
        if (!buying_) {
            piles_.Act(c);
        } else if (auto* zone = target_.Get()) {
            c.WalkTo(zone->GetTransform().Position(), 0.4f);
        }
    }

private:
    static constexpr float kRound = 20, kBetweenRounds = 25;  // s of game time
    Offers offers_;
    PilesGoal piles_;
    Engine::Ref<BriskTools::UnlockZone::UnlockZone> target_;
    bool buying_ = false;
    float roundUntil_ = -1, nextRound_ = 0;
};

}  // namespace

bool GateWaitsForThePlayer() {
    for (auto* bench : Found<Garage::Tools::GateToolBench>())
        if (bench->PlayerCanInteract()) return true;
    return false;
}

namespace {

class GateGoal final : public Goal {
public:
    const char* Name() const override { return "open the gate"; }
    bool Wanted(Context&) override {
        bench_ = nullptr;
        const std::vector<Garage::Tools::GateToolBench*>& benches = Found<Garage::Tools::GateToolBench>();
        for (auto* bench : benches)
            if (bench->PlayerCanInteract()) bench_ = bench;
        return static_cast<bool>(bench_);
    }
    void Act(Context& c) override {
        if (auto* bench = bench_.Get()) c.WalkTo(StandingPoint(*bench), 0.3f);
    }

private:
    Engine::Ref<Garage::Tools::GateToolBench> bench_;
};

class VideoGoal final : public Goal {
public:
    const char* Name() const override { return "watch a video"; }
    bool OnScreen() const override { return true; }
    bool Wanted(Context& c) override {
        button_ = nullptr;
        // One offer a minute at most, so that the game is still played.
        if (c.now < next_) return false;
        const std::vector<BriskTools::Menus::Utils::RewardedVideoButton*>& buttons =
            Found<BriskTools::Menus::Utils::RewardedVideoButton>();
        for (auto* button : buttons)
            if (button->IsReady() && button->GetObject().ActiveInHierarchy()) button_ = button;
        return static_cast<bool>(button_);
    }
    void Act(Context& c) override {
        c.stick.Release();
        if (auto* button = button_.Get()) {
            const Engine::Vector3 at = button->GetTransform().Position();
            c.stick.Tap({at.x, at.y});
            next_ = c.now + kBetweenVideos;
        }
    }

private:
    static constexpr float kBetweenVideos = 60;  // s of game time
    float next_ = 0;
    Engine::Ref<BriskTools::Menus::Utils::RewardedVideoButton> button_;
};

}  // namespace

bool NoZoneHeCannotPayAt(Context& c, Engine::Vector3 at) {
    constexpr float kOnIt = 1;  // how near a zone's centre the point is to be on it
    const std::vector<BriskTools::UnlockZone::UnlockZone*>& zones = Found<BriskTools::UnlockZone::UnlockZone>();
    for (auto* zone : zones) {
        Engine::Vector3 d = zone->GetTransform().Position() - at;
        d.y = 0;
        if (glm::length(d) < kOnIt && LeftToPay(*zone) > Held(c.player) &&
            LeftToPay(*zone) < std::numeric_limits<double>::infinity())
            return false;
    }
    return true;
}

std::unique_ptr<Goal> MakeBuyGoal() {
    return std::make_unique<BuyGoal>();
}
std::unique_ptr<Goal> MakePilesGoal() {
    return std::make_unique<PilesGoal>();
}
std::unique_ptr<Goal> MakeShoppingGoal() {
    return std::make_unique<ShoppingGoal>();
}
std::unique_ptr<Goal> MakeGateGoal() {
    return std::make_unique<GateGoal>();
}
std::unique_ptr<Goal> MakeVideoGoal() {
    return std::make_unique<VideoGoal>();
}

}  // namespace Playtest
