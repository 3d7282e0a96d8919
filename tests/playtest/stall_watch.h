#pragma once
// StallWatch: finds whoever has stopped for good. A car that has not moved
// for two game minutes is stuck wherever it is; a worker is stuck when it
// stands that long away from its seat; the player is stuck when the stick
// has been pushed that long and he has not moved.

#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/maths/maths.h"
#include "engine/scene/component.h"

namespace Playtest {

class StallWatch {
public:
    static constexpr float kStallSeconds = 120;  // game time
    static constexpr float kMoved = 0.1f;        // units that count as moving

    /// A restart makes new objects: whoever the new run shows where the last
    /// one left him, by the same name, has been standing there since then.
    void Restart();
    /// Looks at everyone after a frame, at the playtest's game time (which
    /// runs on across restarts); pushing says whether the stick was pushed.
    void Observe(double gameTime, bool pushing);
    /// One line per stall found, each said once.
    const std::vector<std::string>& Stalls() const { return stalls_; }

private:
    struct Watched {
        std::string what;
        Engine::Vector3 at{0};
        double since = 0;
        bool reported = false;
    };
    /// `detail` says where in the game's flow `who` is, for the report.
    void Watch(const Engine::Component& who, const std::string& what, Engine::Vector3 at, bool mayRest, double now,
               std::string detail = {});

    std::map<Engine::Ref<Engine::Component>, Watched> watched_;
    std::vector<Watched> before_;  // as the last run left them
    std::vector<std::string> stalls_;
};

}  // namespace Playtest
