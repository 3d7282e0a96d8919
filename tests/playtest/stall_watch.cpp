/*
 * Finds cars, workers and the player who stay too long on one spot. Each frame Observe passes
 * those it finds to Watch, which keeps an anchor position and a start time for each object and
 * adds a line to the stalls once the wait is long enough. Restart hands unreported waits on to the
 * next run's objects.
 */
#include "tests/playtest/stall_watch.h"

#include <algorithm>
#include <cstdio>

#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/workers/worker_controller.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/zones/car_zone.h"
#include "tests/playtest/found.h"

namespace Playtest {

void StallWatch::Restart() {
    before_.clear();
    // A stall already reported is not carried over, so a new object on that spot starts its own
    // wait.
    for (auto& [who, w] : watched_)
        if (!w.reported) before_.push_back(w);
    watched_.clear();
}

void StallWatch::Watch(const Engine::Component& who, const std::string& what, Engine::Vector3 at, bool mayRest,
                       double now, std::string detail) {
    auto [it, added] = watched_.try_emplace(Engine::Ref<Engine::Component>(const_cast<Engine::Component*>(&who)),
                                            Watched{what, at, now, false});
    Watched& w = it->second;
    // Several old entries can share a name and spot; the earliest start wins.
    if (added)
        for (const Watched& old : before_)
            if (old.what == what && glm::distance(old.at, at) <= kMoved) w.since = std::min(w.since, old.since);
    // The anchor moves only on a reset, so slow drift adds up: 0.03 units a frame passes 0.1 on
    // the fourth. A reset also clears the reported flag, so a later stall is told again.
    if (mayRest || glm::distance(w.at, at) > kMoved) {
        w = Watched{what, at, now, false};
        return;
    }
    // A wait begun at 300 s is reported in the first frame at 420 s or later.
    if (w.reported || now - w.since < kStallSeconds) return;
    w.reported = true;
    char text[384];
    std::snprintf(text, sizeof text, "%s is stuck at (%.1f, %.1f, %.1f) since %.0f s of game time%s", what.c_str(),
                  at.x, at.y, at.z, w.since, detail.c_str());
    stalls_.emplace_back(text);
}

void StallWatch::Observe(double now, bool pushing) {
    const std::vector<Garage::Car*>& cars = Found<Garage::Car>();
    for (Garage::Car* car : cars) {
        std::string detail;
        if (Engine::Component* zone = car->CurrentCarZone.Get()) detail += ", in " + zone->GetObject().Name();
        if (Garage::BaseLane* lane = car->CurrentLane.Get()) detail += ", on " + lane->GetObject().Name();
        Watch(*car, "car " + car->GetObject().Name(), car->GetTransform().Position(), false, now, detail);
    }

    const std::vector<Garage::WorkerController*>& workers = Found<Garage::WorkerController>();
    for (Garage::WorkerController* worker : workers) {
        const Engine::Vector3 at = worker->GetTransform().Position();
        // A worker may rest at his seat as long as there is nothing to do.
        const bool seated =
            glm::distance(at, worker->IdleTargetPosition()) <= worker->IdleTargetDistance() + 2 * kMoved;
        Watch(*worker, "worker " + worker->GetObject().Name(), at, seated, now);
    }

    // A single frame without a push restarts the player's wait.
    if (auto* player = Playtest::First<Garage::PlayerController>())
        Watch(*player, "the player", player->GetTransform().Position(), !pushing, now);
}

}  // namespace Playtest
