#pragma once
// Footprint: what a long play holds on to. Once a game minute, while a
// world is up, it notes the scene's objects, the engine's live entities
// (objects, components and assets) and the process's resident memory. Over
// a long play these must stay flat: the most of each over the last stretch
// of the play is compared with the most over the first stretch, and may be
// above it only by a small share.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/reflection/json.h"

namespace Playtest {

class Footprint {
public:
    static constexpr double kEvery = 60;           // s of game time between two samples
    static constexpr double kObjectsSlack = 0.02;  // share the objects and entities may grow by
    static constexpr double kMemorySlack = 0.05;   // share the resident memory may grow by

    struct Sample {
        double at = 0;  // s of play
        int world = -1;
        size_t objects = 0, entities = 0;
        double residentMb = 0;
        double heapMb = 0;  // the allocator's blocks in use
    };

    /// Each sample is printed as it is taken.
    void Print() { print_ = true; }
    /// After a frame, at the play's time (which runs on across restarts).
    void Observe(double played);
    /// The compared stretch begins here; before, the world was being built.
    void StartAt(double played) { start_ = played; }
    /// Compares the first and the last `window` seconds of the stretch; one
    /// line per figure that grew, or when the stretch is too short to tell.
    std::vector<std::string> Check(double window) const;
    Engine::Json Report() const;

    /// The parts of a reading, for the figures and their test.
    static size_t SceneObjects();
    static double ResidentMb();
    static double HeapInUseMb();
    /// The most of each figure over the samples within [from, to).
    static Sample Most(const std::vector<Sample>& samples, double from, double to);

private:
    std::vector<Sample> samples_;
    double next_ = 0, start_ = 0;
    bool print_ = false;
};

}  // namespace Playtest
