// The game's own random numbers, driven by a call counter that starts at 0 with the process and
// grows by one at each draw. Nothing seeds it, so every run draws the same sequence; all
// gameplay randomness comes from here. Each function below makes exactly one draw.
#pragma once

#include <cstdint>

uint32_t RandomRaw();
// 0..n. Random(0xFFFFFFFF) is the raw value.
uint32_t Random(uint32_t n);
// a..b, computed in unsigned 32-bit arithmetic and read back as a signed value, so ranges that
// reach below zero (a rectangle partly off the screen) come out negative, not near 2^32.
// b < a gives a.
int32_t RandomRange(int32_t a, int32_t b);
// [0, 1] in steps of 0.00001.
float RandomUnit();
// a + RandomUnit() * (b - a).
float RandomFloat(float a, float b);

// For tests and replays: the counter's value (the next draw uses it), and setting it. The game
// itself never resets it.
uint32_t GetRandomCounter();
void SetRandomCounter(uint32_t counter);
