/*
 * Turns a gun back and forth through a window of angles; no turn is coded at an edge, so the angle
 * overshoots and the next step sends it back.
 */
#include "game/ships/Sweep.h"

void SetSweepWindow(float& low, float& high, float centre, float half) {
    low = centre - half;
    high = centre + half;
    if (low < 0.0f) low += 360.0f;
    if (high < 0.0f) high += 360.0f;
    if (low > high) high += 360.0f;
}

void SweepStep(float& a, int& down, float low, float high, float insideRate, float outsideRate,
               float dt) {
    bool inside = false;
    if (high >= 360.0f) {
        const float wrappedHigh = high - 360.0f;
        // A window of 340 to 400 holds 340 to 360 and 0 to 40.
        inside = a >= low || a <= wrappedHigh;
        if (!inside) down = low - a > a - wrappedHigh ? 1 : 0;
    } else if (a > high) {
        down = 1;
    } else if (a < low) {
        down = low - a > a + 360.0f - high ? 1 : 0;
    } else {
        inside = true;
    }
    const float rate = inside ? insideRate : outsideRate;
    a += (down ? -rate : rate) * dt;
    if (a < 0.0f) a += 360.0f;
    if (a > 360.0f) a -= 360.0f;
}
