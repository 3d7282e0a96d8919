#pragma once
// What the goals that work on a parked car share: finding the nearest car
// that needs him, and coming back afresh to a bench or a car that did not
// answer.

#include <functional>

#include "tests/playtest/planner.h"

namespace Garage {
class Car;
}

namespace Playtest {

/// The car parked on an open lane, nearest him, that `needs` accepts; or null.
Garage::Car* NearestCar(Context& c, const std::function<bool(Garage::Car*)>& needs);

/// A bench or a trigger answers a character who walks in: one who stood
/// there since before it could answer gets nothing, so after a while with
/// nothing happening he steps out, to come back in.
class StepOut {
public:
    /// True while stepping out; it pushes the stick.
    bool Going(Context& c);
    /// One step of standing (there) or walking toward where he should.
    void Wait(Context& c, bool there, Garage::Car& car);
    void Reset() { since_ = until_ = -1; }

private:
    static constexpr float kNothing = 3;  // s there with nothing happening
    static constexpr float kWalk = 1.2f;  // s walking away
    static constexpr float kAway = 3;     // units away from the car

    float since_ = -1, until_ = -1;
    Engine::Vector3 to_{0};
};

}  // namespace Playtest
