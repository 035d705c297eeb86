// The timing rules shared by the three tracks of a sprite layer (pictures, offsets, alpha):
// which key is in force at a time, looping, and linear interpolation between keys.
#pragma once

#include <optional>
#include <vector>

namespace sprite {

// t - period * trunc(t / period); t itself when the period is 0. Float rounding just below a
// multiple of the period can make the float formula come out a hair below 0 for a t that is
// not negative; that is taken as 0, so a looping track never blinks out for a frame.
float WrapTime(float t, float period);

// The index of the last time not above t (the first i with times[i] > t, minus 1): -1 for an
// empty track and for a t before the first time. With loop, t is first wrapped by the last time
// and handed back wrapped.
int KeyIndexAt(const std::vector<float>& times, int loop, float& t);

// The value of a keyed track at t: 0 when no key is in force, or when the key in force is absent
// or lies past the keys (key and time counts are stored apart and need not agree). With
// interpolation the value moves linearly towards the next key (key 0 after the last one when
// the track loops), as long as that key and its time exist and the times differ.
template <typename T>
int TrackValueAt(const std::vector<std::optional<T>>& keys, const std::vector<float>& times,
                 int loop, int interpolate, float t, T& out) {
    if (keys.empty()) return 0;
    const int index = KeyIndexAt(times, loop, t);
    if (index < 0 || index >= static_cast<int>(keys.size()) || !keys[index]) return 0;
    const T& key = *keys[index];
    if (!interpolate) {
        out = key;
        return 1;
    }
    const int last = static_cast<int>(keys.size()) - 1;
    const int next = index < last ? index + 1 : (loop ? 0 : index);
    if (next < static_cast<int>(times.size()) && keys[next] && times[next] != times[index]) {
        const T& to = *keys[next];
        out = key + (to - key) * (t - times[index]) / (times[next] - times[index]);
    } else {
        out = key;
    }
    return 1;
}

// The track's last time, 0 for an empty track.
inline float TrackDuration(const std::vector<float>& times) {
    return times.empty() ? 0.0f : times.back();
}

} // namespace sprite
