#include "engine/core/Random.h"

#include <bit>

namespace {

uint32_t g_nRandomCounter = 0;

// Each step rotates by a count taken from the value before that step's rotation.
uint32_t Mix(uint32_t c) {
    uint32_t x = c ^ 0x18EF5804u;
    x = std::rotr(x, static_cast<int>(x % 31)) ^ 0xAB975C31u;
    x = std::rotr(x, static_cast<int>(x % 30)) ^ 0x780AFE8Fu;
    x = std::rotr(x, static_cast<int>(x % 29)) ^ 0x18EF5804u;
    x = std::rotl(x, static_cast<int>(x % 7)) ^ 0xAB975C31u;
    x = std::rotl(x, static_cast<int>(x % 6)) ^ 0x780AFE8Fu;
    x = std::rotl(x, static_cast<int>(x % 5)) ^ 0x18EF5804u;
    x = std::rotr(x, static_cast<int>(x % 23)) ^ 0xAB975C31u;
    x = std::rotr(x, static_cast<int>(x % 22)) ^ 0x780AFE8Fu;
    return std::rotr(x, static_cast<int>(x % 21));
}

// raw mod m, where a modulus of 0 (a range of all 2^32 values) leaves the raw value.
uint32_t Reduce(uint32_t raw, uint32_t m) {
    return m == 0 ? raw : raw % m;
}

} // namespace

uint32_t RandomRaw() {
    return Mix(g_nRandomCounter++);
}

uint32_t Random(uint32_t n) {
    return Reduce(RandomRaw(), n + 1u);
}

int32_t RandomRange(int32_t a, int32_t b) {
    const uint32_t raw = RandomRaw();
    if (b < a) return a;
    const uint32_t ua = static_cast<uint32_t>(a);
    return static_cast<int32_t>(ua + Reduce(raw, static_cast<uint32_t>(b) - ua + 1u));
}

float RandomUnit() {
    const float u = static_cast<float>(Random(100000)) * 0.00001f;
    return u > 1.0f ? 1.0f : u;
}

float RandomFloat(float a, float b) {
    return a + RandomUnit() * (b - a);
}

uint32_t GetRandomCounter() {
    return g_nRandomCounter;
}

void SetRandomCounter(uint32_t counter) {
    g_nRandomCounter = counter;
}
