#include "tests/playtest/planner.h"

#include <vector>

#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/characters/benches/tool_bench.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/workers/worker_controller.h"
#include "game/flow/lanes/lane.h"
#include "tests/playtest/bonus_log.h"
#include "tests/playtest/found.h"
#include "tests/playtest/goals.h"

namespace Playtest {

Engine::Vector3 StandingPoint(Garage::Tools::ToolBench& bench) {
    if (Engine::Transform* target = bench.InteractionTarget()) return target->Position();
    Engine::Collider* trigger = bench._trigger.Get();
    return (trigger ? trigger->GetTransform() : bench.GetTransform()).Position();
}

bool HasWorker(const Garage::BaseLane& lane) {
    const std::vector<Garage::WorkerController*>& workers = Found<Garage::WorkerController>();
    for (Garage::WorkerController* worker : workers)
        if (worker->GetObject().ActiveInHierarchy() && worker->DefaultLane() == &lane) return true;
    return false;
}

Engine::Vector3 Context::Where() const {
    return player.GetTransform().Position();
}

bool Context::WalkTo(Engine::Vector3 target, float stop) {
    Engine::Vector3 d = target - Where();
    d.y = 0;
    const float distance = glm::length(d);
    if (distance <= stop) {
        stick.Release();
        return true;
    }
    // Slow down near the point so as not to run past it.
    Steer(d, distance > 1.5f ? 1.2f : 0.5f);
    return false;
}

void Context::PushToward(Engine::Vector3 target, float magnitude) {
    Engine::Vector3 d = target - Where();
    d.y = 0;
    if (glm::length(d) > 1e-3f) Steer(d, magnitude);
}

void Context::Steer(Engine::Vector3 direction, float magnitude) {
    constexpr float kMoved = 0.05f, kBlocked = 1, kSideStep = 0.6f;
    if (glm::distance(Where(), detour.lastAt) > kMoved || !stick.Held()) {
        detour.lastAt = Where();
        detour.lastMoved = now;
    } else if (now - detour.lastMoved > kBlocked && now > detour.until) {
        detour.until = now + kSideStep;
        detour.side = -detour.side;
        detour.lastMoved = now;
    }
    if (now < detour.until)
        direction = glm::cross(Engine::Vector3(0, 1, 0), direction) * detour.side + direction * 0.3f;
    stick.Steer(direction, magnitude);
}

Planner::Planner(bool watchVideos) {
    // First, so that it sees each offer it took to its end, whatever comes next.
    if (watchVideos) goals_.push_back(MakeOfferGoal());
    auto bonuses = std::make_shared<BonusMemory>();
    // A bonus offer holds him until it is answered.
    goals_.push_back(MakeBonusOfferGoal(watchVideos, bonuses));
    if (watchVideos) goals_.push_back(MakeVideoGoal());
    // A skin screen holds the player until a skin is chosen.
    goals_.push_back(MakeSkinChoiceGoal(watchVideos));
    // A finished world leads on to the next one.
    goals_.push_back(MakeNextWorldGoal());
    // Otherwise the worlds screen, opened by a stray touch, is closed again.
    goals_.push_back(MakeCloseWorldsGoal());
    // A VIP car waits only a minute: its offer before the work at hand.
    if (watchVideos) goals_.push_back(MakeVipCarGoal());
    // A new player goes where the arrow points before anything else.
    goals_.push_back(MakeArrowGoal());
    // A bonus stands only a while, so he takes it first.
    goals_.push_back(MakeTakeBonusGoal(bonuses));
    // Cars wait while he shops, so now and then, and briefly.
    goals_.push_back(MakeShoppingGoal());
    // The later stations' cars before the washing lanes': a car that waits
    // there holds up every car behind it, and washers come first.
    servicesBegin_ = goals_.size();
    goals_.push_back(MakePaintingGoal());
    goals_.push_back(MakeTireInflatingGoal());
    goals_.push_back(MakeFuelGoal());
    goals_.push_back(MakeRepairGoal());
    goals_.push_back(MakeTireChangeGoal());
    goals_.push_back(MakeWashingGoal());
    servicesEnd_ = goals_.size();
    goals_.push_back(MakeBuyGoal());
    goals_.push_back(MakePilesGoal());
    goals_.push_back(MakeGateGoal());
}

void Planner::Reset() {
    if (current_) current_->Left();
    current_ = resting_ = nullptr;
    since_ = restUntil_ = 0;
    wantedSince_.clear();
    promoted_ = nullptr;
}

const char* Planner::CurrentGoal() const {
    return current_ ? current_->Name() : "none";
}

void Planner::Step(StickDriver& stick, float now) {
    auto* player = Playtest::First<Garage::PlayerController>();
    if (!player) {
        stick.Release();
        return;
    }
    // While the game holds the player (a camera visit, a skin screen) a
    // person lifts the finger, touches the stick anew afterwards, and only
    // taps what is on screen meanwhile.
    videoAsked_ = false;
    const bool held = player->IsLocked();
    if (held) stick.Release();
    Context c{*player, stick, now, detour_};
    Goal* pinned = nullptr;
    for (const auto& goal : goals_)
        if (goal->Pins(c) && goal->Wanted(c)) {
            pinned = goal.get();
            break;
        }
    Goal* next = nullptr;
    size_t at = 0;
    for (; at < goals_.size(); ++at) {
        Goal* goal = goals_[at].get();
        if (goal == resting_ && now < restUntil_ && goal != pinned) continue;
        if (held && !goal->OnScreen()) continue;
        if (pinned && goal != pinned && !goal->OnScreen()) continue;
        if (goal->Wanted(c)) {
            next = goal;
            break;
        }
    }
    // One service's cars can keep him busy while a car waits at another
    // that comes later in the order; once it has waited long, that service
    // goes first for as long as it has cars.
    if (next && next != pinned && at >= servicesBegin_ && at < servicesEnd_) {
        if (promoted_ && promoted_ != next) {
            if ((promoted_ != resting_ || now >= restUntil_) && promoted_->Wanted(c))
                next = promoted_;
            else
                promoted_ = nullptr;
        }
        wantedSince_.erase(next);
        for (size_t i = at + 1; i < servicesEnd_ && next != promoted_; ++i) {
            Goal* goal = goals_[i].get();
            if (goal == resting_ && now < restUntil_) continue;
            if (!goal->Wanted(c)) {
                wantedSince_.erase(goal);
                continue;
            }
            auto [since, added] = wantedSince_.try_emplace(goal, now);
            if (now - since->second >= kStarved) {
                wantedSince_.erase(goal);
                promoted_ = next = goal;
            }
        }
    }
    if (next != current_) {
        if (current_) current_->Left();
        current_ = next;
        since_ = now;
    } else if (current_ && current_ != pinned && now - since_ > kPatience) {
        // Whatever keeps it from finishing, the others get their turn.
        current_->Left();
        resting_ = current_;
        restUntil_ = now + kRest;
        current_ = nullptr;
        stick.Release();
        return;
    }
    if (current_)
        current_->Act(c);
    else
        stick.Release();
    videoAsked_ = c.videoAsked;
}

}  // namespace Playtest
