/*
 * Spreads one 64-bit seed over two words of state and draws every other result from NextUInt. The
 * same seed followed by the same calls in the same order therefore gives the same sequence, and an
 * added or dropped draw shifts all that come after it.
 */
#include "engine/core/random.h"

namespace Engine {

static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed through its reference, so the second call yields a different word.
    s_[0] = SplitMix(seed);
    s_[1] = SplitMix(seed);
}

uint32_t Random::NextUInt() {
    // xorshift128+
    uint64_t s1 = s_[0];
    const uint64_t s0 = s_[1];
    s_[0] = s0;
    s1 ^= s1 << 23;
    s_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<uint32_t>((s_[1] + s0) >> 32);
}

float Random::Value() {
    // A float holds 24 bits exactly, so the low 8 are dropped; the largest draw, 16777215 /
    // 16777215, gives exactly 1.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    // Widened first because the difference may not fit 32 signed bits: from -2147483648 to
    // 2147483647 the span is 4294967295.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int32_t>(min + static_cast<int64_t>(NextUInt() % span));
}

}  // namespace Engine
