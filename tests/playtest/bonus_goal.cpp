// The rewarded bonuses: he walks onto a pickup standing on his lane and
// stops on it; on its offer he watches the video, or, playing without
// videos, closes it. The log notes each pickup shown, each offer, and the
// start and end of each effect.
#include "tests/playtest/bonus_log.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "engine/canvas/event_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/workers/worker_controller.h"
#include "game/economy/vault/account.h"
#include "game/economy/zones/unlock_zone_rv_bonus.h"
#include "game/flow/camera/camera_flow_manager.h"
#include "game/flow/lanes/lane.h"
#include "services/ads/screens/bonus_timer_menu.h"
#include "services/ads/screens/rv_bonus_menu.h"
#include "services/bonuses/rv_bonus.h"
#include "tests/playtest/found.h"
#include "tests/playtest/goals.h"
#include "ui/screens/skins/revenue_menu.h"
#include "ui/screens/skins/worker_menu.h"
#include "ui/screens/utils/rewarded_video_button.h"
#include "ui/screens/worlds/worlds_menu.h"

namespace Playtest {

namespace {

/// The pickup's kind as its template names it: "BonusChestBig(Clone)" is "ChestBig".
std::string KindOf(const Garage::RVBonus& bonus) {
    std::string name = bonus.GetObject().Name();
    if (auto at = name.find('('); at != std::string::npos) name.resize(at);
    if (name.rfind("Bonus", 0) == 0) name.erase(0, 5);
    return name;
}

bool IsStanding(const Garage::RVBonus& bonus) {
    return bonus.IsActive() && bonus.GetObject().ActiveInHierarchy();
}

Menus::RVBonusMenu* OfferUp() {
    Menus::RVBonusMenu* menu = Menus::RVBonusMenu::Existing();
    return menu && menu->IsShownOrAlmost() ? menu : nullptr;
}

/// Whether something other than a bonus offer holds the player now.
bool HeldForAnotherReason() {
    const auto* visits = Garage::CameraFlowManager::Existing();
    if (visits && (visits->QueuedCount() > 0 || visits->IsCameraTransitionning())) return true;
    const auto* revenue = Menus::RevenueMenu::Existing();
    const auto* worker = Menus::WorkerMenu::Existing();
    return (revenue && revenue->IsShownOrAlmost()) || (worker && worker->IsShownOrAlmost());
}

/// The standing pickup nearest the point, within reach.
Garage::RVBonus* NearestPickup(Engine::Vector3 at, float within) {
    Garage::RVBonus* best = nullptr;
    float nearest = within;
    for (Garage::RVBonus* bonus : Found<Garage::RVBonus>()) {
        if (!IsStanding(*bonus)) continue;
        Engine::Vector3 d = bonus->GetTransform().Position() - at;
        d.y = 0;
        if (glm::length(d) < nearest) {
            nearest = glm::length(d);
            best = bonus;
        }
    }
    return best;
}

double Balance(Garage::PlayerController& player) {
    auto account = player.Account();
    return account ? account->Get(0) : 0;
}

class TakeBonusGoal final : public Goal {
public:
    explicit TakeBonusGoal(std::shared_ptr<BonusMemory> memory) : memory_(std::move(memory)) {}
    const char* Name() const override { return "take a bonus"; }
    bool Wanted(Context& c) override {
        target_ = nullptr;
        Note(c.now);
        // Only empty-handed does he get an offer.
        if (!c.player.IsInState("NoToolState")) return false;
        // Any other kind first: it comes only while a chest stands, and a
        // chest taken at once would keep the others away for good.
        float nearest = kReach;
        bool chestTarget = true;
        for (const Standing& s : standing_) {
            Garage::RVBonus* bonus = s.bonus.Get();
            if (!bonus || std::ranges::count(memory_->declined, s.bonus)) continue;
            const bool chest = bonus->Type() == Garage::RVBonus::BonusType::Money;
            if (chest && !s.takeAtOnce && c.now - s.since < kChestWait) continue;
            const float d = glm::distance(bonus->GetTransform().Position(), c.Where());
            if (d >= kReach) continue;
            if ((chestTarget && !chest) || (chest == chestTarget && d < nearest)) {
                nearest = d;
                target_ = bonus;
                chestTarget = chest;
            }
        }
        return static_cast<bool>(target_);
    }
    void Act(Context& c) override {
        // Onto it, then the finger up: standing still opens the offer.
        if (auto* bonus = target_.Get()) c.WalkTo(bonus->GetTransform().Position(), 0.25f);
    }

private:
    static constexpr float kReach = 40;      // units: a pickup on his lane or one near it
    static constexpr float kChestWait = 30;  // s every other chest is left standing
    struct Standing {
        Engine::Ref<Garage::RVBonus> bonus;
        float since = 0;
        bool takeAtOnce = true;
    };
    /// Follows the pickups standing: when each came, and which chests wait.
    void Note(float now) {
        std::erase_if(memory_->declined, [](const Engine::Ref<Garage::RVBonus>& r) { return !r || !IsStanding(*r); });
        std::erase_if(standing_, [](const Standing& s) { return !s.bonus || !IsStanding(*s.bonus); });
        for (Garage::RVBonus* bonus : Found<Garage::RVBonus>()) {
            // A zone's offer is the offer goal's, which weighs it against the barrier.
            if (!IsStanding(*bonus) || dynamic_cast<Garage::UnlockZoneRVBonus*>(bonus) ||
                std::ranges::any_of(standing_, [&](const Standing& s) { return s.bonus.Get() == bonus; }))
                continue;
            const bool chest = bonus->Type() == Garage::RVBonus::BonusType::Money;
            standing_.push_back({Engine::Ref<Garage::RVBonus>(bonus), now, !chest || chests_++ % 2 == 0});
        }
    }
    std::shared_ptr<BonusMemory> memory_;
    Engine::Ref<Garage::RVBonus> target_;
    std::vector<Standing> standing_;
    int chests_ = 0;
};

class BonusOfferGoal final : public Goal {
public:
    BonusOfferGoal(bool watchVideos, std::shared_ptr<BonusMemory> memory)
        : watchVideos_(watchVideos), memory_(std::move(memory)) {}
    const char* Name() const override { return "answer a bonus offer"; }
    bool OnScreen() const override { return true; }
    bool Wanted(Context& c) override {
        Menus::RVBonusMenu* menu = OfferUp();
        if (!menu) {
            since_ = -1;
            return false;
        }
        if (since_ < 0) since_ = c.now;
        return true;
    }
    void Act(Context& c) override {
        c.stick.Release();
        Menus::RVBonusMenu* menu = OfferUp();
        // A person reads the card before tapping, and the card pops in.
        if (!menu || menu->State() != BriskTools::Menus::Menu::States::Shown || c.now < since_ + kRead ||
            c.now < nextTap_)
            return;
        nextTap_ = c.now + kBetweenTaps;
        // The worlds screen, opened by a stray touch, covers the offer: it goes first.
        if (Menus::WorldsMenu* worlds = Menus::WorldsMenu::Existing(); worlds && worlds->IsShownOrAlmost()) {
            std::vector<Engine::Button*> buttons;
            worlds->GetObject().GetComponentsInChildren(buttons);
            for (auto* b : buttons)
                if (b->GetObject().Name() == "Close" && b->GetObject().ActiveInHierarchy()) Tap(c, b->GetTransform());
            return;
        }
        BriskTools::Menus::Utils::RewardedVideoButton* watch = nullptr;
        Engine::Button* close = nullptr;
        std::vector<BriskTools::Menus::Utils::RewardedVideoButton*> videos;
        menu->GetObject().GetComponentsInChildren(videos);
        for (auto* b : videos)
            if (b->GetObject().ActiveInHierarchy()) watch = b;
        std::vector<Engine::Button*> buttons;
        menu->GetObject().GetComponentsInChildren(buttons);
        for (auto* b : buttons)
            if (b->GetObject().Name() == "Close" && b->GetObject().ActiveInHierarchy()) close = b;
        // With no video to be had for a while, he gives up on it.
        const bool ready = watch && watch->IsReady();
        if (watchVideos_ && ready) {
            Tap(c, watch->GetTransform());
            c.videoAsked = true;
        } else if (close && (!watchVideos_ || c.now > since_ + kWaitForVideo)) {
            if (Garage::RVBonus* bonus = NearestPickup(c.Where(), kOnIt)) memory_->declined.emplace_back(bonus);
            Tap(c, close->GetTransform());
        }
    }

private:
    static constexpr float kRead = 1.2f, kBetweenTaps = 1.5f;  // s of game time
    static constexpr float kWaitForVideo = 10;
    static constexpr float kOnIt = 1.2f;
    static void Tap(Context& c, Engine::Transform& at) {
        const Engine::Vector3 p = at.Position();
        c.stick.Tap({p.x, p.y});
    }
    bool watchVideos_;
    std::shared_ptr<BonusMemory> memory_;
    float since_ = -1, nextTap_ = 0;
};

}  // namespace

std::unique_ptr<Goal> MakeTakeBonusGoal(std::shared_ptr<BonusMemory> memory) {
    return std::make_unique<TakeBonusGoal>(std::move(memory));
}
std::unique_ptr<Goal> MakeBonusOfferGoal(bool watchVideos, std::shared_ptr<BonusMemory> memory) {
    return std::make_unique<BonusOfferGoal>(watchVideos, std::move(memory));
}

// The log.

void BonusLog::Restart() {
    shown_.clear();
    offer_ = {};
    speed_ = magnet_ = workers_ = {};
    heldSince_ = -1;
}

void BonusLog::Note(double played, const std::string& line) {
    if (trace_) std::printf("%7.1f %s\n", played, line.c_str());
    wantShot_ = true;
}

void BonusLog::Observe(double played) {
    wantShot_ = false;
    auto* player = Playtest::First<Garage::PlayerController>();
    if (!player) return;

    // Pickups appearing on a lane.
    std::erase_if(shown_, [](const Engine::Ref<Garage::RVBonus>& r) { return !r || !IsStanding(*r); });
    for (Garage::RVBonus* bonus : Found<Garage::RVBonus>()) {
        if (!IsStanding(*bonus) || std::ranges::count(shown_, Engine::Ref<Garage::RVBonus>(bonus))) continue;
        shown_.emplace_back(bonus);
        ++counts_[KindOf(*bonus)].shown;
        const Engine::Vector3 at = bonus->GetTransform().Position();
        auto* lane = player->CurrentLane();
        char line[160];
        std::snprintf(line, sizeof line, "bonus %s shown at (%.1f, %.1f) on %s", KindOf(*bonus).c_str(), at.x, at.z,
                      lane ? lane->GetObject().Name().c_str() : "no lane");
        Note(played, line);
    }

    // An offer opening and closing: taken when its pickup goes with it.
    Menus::RVBonusMenu* menu = OfferUp();
    if (menu && !offer_.open) {
        offer_ = {};
        offer_.open = true;
        offer_.at = played;
        offer_.balance = Balance(*player);
        Garage::RVBonus* bonus = NearestPickup(player->GetTransform().Position(), 1.5f);
        offer_.bonus = bonus;
        offer_.kind = bonus ? KindOf(*bonus) : "offer";
        if (bonus) ++counts_[offer_.kind].offered;
        Note(played, "bonus " + offer_.kind + " offered");
    } else if (!menu && offer_.open) {
        offer_.open = false;
        offer_.closedAt = played;
        offer_.judged = false;
    }
    if (!offer_.open && !offer_.judged && played - offer_.closedAt >= kJudge) {
        offer_.judged = true;
        Garage::RVBonus* bonus = offer_.bonus.Get();
        const bool taken = offer_.bonus && bonus && !IsStanding(*bonus);
        char line[160];
        if (taken) {
            ++counts_[offer_.kind].taken;
            if (bonus->Type() == Garage::RVBonus::BonusType::Money) {
                const double credited = Balance(*player) - offer_.balance;
                counts_[offer_.kind].credited += credited;
                std::snprintf(line, sizeof line, "bonus %s taken: %.0f credited", offer_.kind.c_str(), credited);
            } else {
                std::snprintf(line, sizeof line, "bonus %s taken", offer_.kind.c_str());
            }
        } else {
            std::snprintf(line, sizeof line, "bonus %s offer closed", offer_.kind.c_str());
        }
        Note(played, line);
        if (offer_.bonus) records_.push_back({offer_.kind, offer_.at, taken ? "taken" : "closed"});
        // Closed or paid, the offer lets him go.
        heldSince_ = played;
    }
    if (heldSince_ >= 0) {
        if (HeldForAnotherReason()) {
            // A camera visit or a skin choice that came after the offer holds
            // him on its own account; his time starts again when it lets go.
            heldSince_ = played;
        } else if (!player->IsLocked() || OfferUp()) {
            heldSince_ = -1;
        } else if (played - heldSince_ > kFreed) {
            faults_.push_back("the player is still held " + std::to_string(static_cast<int>(kFreed)) +
                              " s after a bonus offer went");
            heldSince_ = -1;
        }
    }

    // The effects.
    Effect(played, speed_, player->SpeedRatio() > 1, "speed ratio", player->SpeedRatio());
    Effect(played, magnet_, player->IsMagnetBonusActive(), "magnet", 1);
    auto* gauge = Menus::WorkerBonusTimerMenu::Existing();
    float fastest = 0;
    for (Garage::WorkerController* worker : Found<Garage::WorkerController>())
        fastest = std::max(fastest, worker->SpeedRatio());
    Effect(played, workers_, gauge && gauge->IsShownOrAlmost(), "worker speed", fastest);
}

void BonusLog::Effect(double played, Running& effect, bool on, const char* what, float value) {
    if (on == effect.on) return;
    effect.on = on;
    char line[160];
    if (on) {
        effect.since = played;
        std::snprintf(line, sizeof line, "bonus effect starts: %s %.2f", what, value);
        ++effects_[what].started;
    } else {
        std::snprintf(line, sizeof line, "bonus effect ends: %s, after %.0f s", what, played - effect.since);
        ++effects_[what].ended;
    }
    Note(played, line);
}

Engine::Json BonusLog::Report() const {
    Engine::Json kinds = Engine::Json::object();
    for (const auto& [kind, n] : counts_) {
        kinds[kind] = {{"shown", n.shown}, {"offered", n.offered}, {"taken", n.taken}};
        if (n.credited != 0) kinds[kind]["credited"] = n.credited;
    }
    Engine::Json effects = Engine::Json::object();
    for (const auto& [what, n] : effects_) effects[what] = {{"started", n.started}, {"ended", n.ended}};
    Engine::Json offers = Engine::Json::array();
    for (const Record& r : records_) offers.push_back({{"kind", r.kind}, {"at", r.at}, {"outcome", r.outcome}});
    return {{"kinds", kinds}, {"effects", effects}, {"offers", offers}};
}

}  // namespace Playtest
