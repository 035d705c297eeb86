/*
 * Finds the key in force at a time, first folding the time into the track's length when it loops.
 */
#include "engine/sprite/TimeTrack.h"

#include <cmath>

namespace sprite {

float WrapTime(float t, float period) {
    if (period == 0.0f) return t;
    const float wrapped = t - period * std::trunc(t / period);
    if (wrapped < 0.0f && t >= 0.0f && period > 0.0f) return 0.0f;
    return wrapped;
}

int KeyIndexAt(const std::vector<float>& times, int loop, float& t) {
    if (times.empty()) return -1;
    // With times 0, 1, 2 and t = 5, t becomes 1 and key 1 is returned.
    if (loop) t = WrapTime(t, times.back());
    const int n = static_cast<int>(times.size());
    for (int i = 0; i < n; ++i)
        if (times[i] > t) return i - 1;
    return n - 1;
}

} // namespace sprite
