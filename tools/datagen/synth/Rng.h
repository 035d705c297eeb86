// A small seeded generator (PCG32): the only source of randomness in the data set, so every run
// makes the same bytes. Seeds come from names, never from the clock.
#pragma once

#include <cstdint>
#include <string_view>

namespace datagen::synth {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_State(0), m_Inc((seed << 1u) | 1u) {
        Next();
        m_State += seed ^ 0x853c49e6748fea9bULL;
        Next();
    }
    std::uint32_t Next() {
        const std::uint64_t old = m_State;
        m_State = old * 6364136223846793005ULL + m_Inc;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
    }
    // In [0, 1).
    float Uniform() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    // In [-1, 1).
    float Bipolar() { return Uniform() * 2.0f - 1.0f; }
    // In [lo, hi).
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }

private:
    std::uint64_t m_State;
    std::uint64_t m_Inc;
};

// FNV-1a of a name, mixed with a number: a stable seed for "the n-th note of track X".
inline std::uint64_t SeedOf(std::string_view name, std::uint64_t n = 0) {
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
    h ^= n + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

} // namespace datagen::synth
