#pragma once
// Seeded random numbers that repeat exactly on every platform: our own
// generator and our own mapping to ranges, never the standard distributions.

#include <cstdint>

namespace Engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextUInt();
    /// [0, 1]
    float Value();
    /// [min, max], both ends included.
    float Range(float min, float max);
    /// [min, max), as game code expects of integer ranges; min when max <= min.
    int32_t Range(int32_t min, int32_t max);

private:
    uint64_t s_[2] = {};
};

}  // namespace Engine
