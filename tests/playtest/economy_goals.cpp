// The goals of money: the gate's fees, the piles, the zones and the videos.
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
#include "tests/playtest/goals.h"
#include "ui/screens/utils/rewarded_video_button.h"

namespace Playtest {

namespace {

Engine::SceneManager& Scenes() {
    return Engine::Runtime::Current().Scenes();
}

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

class BuyGoal final : public Goal {
public:
    const char* Name() const override { return "buy a zone"; }
    bool Wanted(Context& c) override {
        // Keep paying the zone begun while it takes money and he has some.
        if (auto* zone = zone_.Get(); zone && zone->Level() == level_ && Held(c.player) >= 1 &&
                                      LeftToPay(*zone) < std::numeric_limits<double>::infinity())
            return true;
        zone_ = nullptr;
        std::vector<BriskTools::UnlockZone::UnlockZone*> zones;
        Scenes().FindObjectsOfType(zones);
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
        std::vector<BriskTools::Vault::VaultCollectibleStack*> piles;
        Scenes().FindObjectsOfType(piles);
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
        std::vector<BriskTools::Vault::CurrencyCollectible*> notes;
        Scenes().FindObjectsOfType(notes);
        for (auto* note : notes)
            if (Engine::Collider* trigger = note->GetObject().GetComponent<Engine::SphereCollider>();
                trigger && trigger->IsActiveAndEnabled())
                consider(note->GetTransform().Position());
        return best;
    }
    Engine::Vector3 target_{0};
    bool has_ = false;
};

class GateGoal final : public Goal {
public:
    const char* Name() const override { return "open the gate"; }
    bool Wanted(Context&) override {
        bench_ = nullptr;
        std::vector<Garage::Tools::GateToolBench*> benches;
        Scenes().FindObjectsOfType(benches);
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
        std::vector<BriskTools::Menus::Utils::RewardedVideoButton*> buttons;
        Scenes().FindObjectsOfType(buttons);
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

std::unique_ptr<Goal> MakeBuyGoal() {
    return std::make_unique<BuyGoal>();
}
std::unique_ptr<Goal> MakePilesGoal() {
    return std::make_unique<PilesGoal>();
}
std::unique_ptr<Goal> MakeGateGoal() {
    return std::make_unique<GateGoal>();
}
std::unique_ptr<Goal> MakeVideoGoal() {
    return std::make_unique<VideoGoal>();
}

}  // namespace Playtest
