#pragma once
// Planner: a player who reads the screen. Each step it looks at the world
// (where he stands, the cars, piles, zones and benches) and asks its goals,
// in order, which one has something to do; that one moves the stick. A new
// service adds one goal to the list.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/maths/maths.h"
#include "tests/playtest/stick_driver.h"

namespace Garage {
class BaseLane;
class PlayerController;
namespace Tools {
class ToolBench;
}
}  // namespace Garage

namespace Playtest {

/// Walking straight at a point can stop against a car or a wall: then a
/// step to one side, and on.
struct Detour {
    Engine::Vector3 lastAt{0};
    float lastMoved = 0;
    float until = -1;
    float side = 1;
};

/// What a goal sees and acts through.
struct Context {
    Garage::PlayerController& player;
    StickDriver& stick;
    float now = 0;  // game time played, across restarts
    Detour& detour;
    bool videoAsked = false;  // set by a goal that tapped a button which plays a video

    Engine::Vector3 Where() const;
    /// Walks toward target; at rest (finger up) within stop. True once there.
    bool WalkTo(Engine::Vector3 target, float stop);
    /// Pushes the stick toward a point without stopping.
    void PushToward(Engine::Vector3 target, float magnitude = 1.2f);
    /// Pushes the stick toward a world direction, around what blocks the way.
    void Steer(Engine::Vector3 direction, float magnitude);
};

/// Where a character stands to use a bench.
Engine::Vector3 StandingPoint(Garage::Tools::ToolBench& bench);
/// Whether a hired worker serves the lane: its cars are his.
bool HasWorker(const Garage::BaseLane& lane);

class Goal {
public:
    virtual ~Goal() = default;
    virtual const char* Name() const = 0;
    /// Whether there is something to do now.
    virtual bool Wanted(Context& c) = 0;
    /// One step of doing it.
    virtual void Act(Context& c) = 0;
    /// The planner moved to another goal.
    virtual void Left() {}
    /// Acts by tapping the screen, so also while the player is held.
    virtual bool OnScreen() const { return false; }
    /// He is at a task that holds him where he stands and that only this
    /// goal finishes (a pump on a wheel): no goal that walks comes first.
    virtual bool Pins(Context&) const { return false; }
};

class Planner {
public:
    /// The goals in order of precedence; watchVideos lets one accept offers.
    explicit Planner(bool watchVideos);
    /// One step: picks a goal and acts. Without a player the finger is lifted.
    void Step(StickDriver& stick, float now);
    /// Starts over on a new run.
    void Reset();
    const char* CurrentGoal() const;
    /// Whether the last step tapped a button that plays a video.
    bool VideoAsked() const { return videoAsked_; }

private:
    /// A goal worked on this long with no other in between gives way for a while.
    static constexpr float kPatience = 90;
    static constexpr float kRest = 20;
    /// A car left this long at one service while others keep him busy comes
    /// first: half the time after which a car that has not moved is stuck.
    static constexpr float kStarved = 60;

    std::vector<std::unique_ptr<Goal>> goals_;
    size_t servicesBegin_ = 0, servicesEnd_ = 0;  // the goals that serve cars, one a service
    std::map<const Goal*, float> wantedSince_;    // a service goal wanted but passed over, since when
    Goal* promoted_ = nullptr;                    // a service whose car waited long, first while it has cars
    Detour detour_;
    Goal* current_ = nullptr;
    float since_ = 0;
    Goal* resting_ = nullptr;
    float restUntil_ = 0;
    bool videoAsked_ = false;
};

}  // namespace Playtest
