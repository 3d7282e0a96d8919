/*
 * Picks the nearest parked car that a goal accepts, and times how long the character stands at his
 * place with nothing happening, so that Going can then push him away for a moment.
 */
#include "tests/playtest/car_work.h"

#include <limits>
#include <vector>

#include "engine/runtime.h"
#include "engine/scene/transform.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "tests/playtest/found.h"

namespace Playtest {

Garage::Car* NearestCar(Context& c, const std::function<bool(Garage::Car*)>& needs) {
    const std::vector<Garage::BaseLane*>& lanes = Found<Garage::BaseLane>();
    Garage::Car* best = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (Garage::BaseLane* lane : lanes) {
        Garage::Car* car = lane->CurrentCar();
        if (!lane->IsActive || !lane->CarIsParked || !car || !needs(car)) continue;
        const float d = glm::distance(car->GetTransform().Position(), c.Where());
        if (d < nearest) {
            nearest = d;
            best = car;
        }
    }
    return best;
}

bool StepOut::Going(Context& c) {
    if (c.now >= until_) return false;
    c.PushToward(to_);
    return true;
}

void StepOut::Wait(Context& c, bool there, Garage::Car& car) {
    if (!there) {
        // A step spent elsewhere clears the count, so only unbroken standing adds up: there since
        // 10.0 s, he is turned away at the first call after 13.0 s, and Going then pushes him for
        // 1.2 s.
        since_ = -1;
    } else if (since_ < 0) {
        since_ = c.now;
    } else if (c.now - since_ > kNothing) {
        since_ = -1;
        until_ = c.now + kWalk;
        Engine::Vector3 away = c.Where() - car.GetTransform().Position();
        away.y = 0;
        if (glm::length(away) < 0.1f) away = {0, 0, 1};  // right at its middle: out on the near side
        to_ = c.Where() + Engine::Maths::Normalized(away) * kAway;
    }
}

}  // namespace Playtest
