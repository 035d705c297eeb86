// A short sound effect built from notes placed in time, with an optional touch of room, levelled
// to a peak and written as a mono WAV. Effects are written as recipes over it (Recipe.h).
#pragma once

#include "tools/datagen/core/Bytes.h"
#include "tools/datagen/synth/Effects.h"
#include "tools/datagen/synth/Voice.h"

#include <string>
#include <vector>

namespace datagen::synth {

inline constexpr double kEffectRate = 22050.0;

class OneShot {
public:
    // name seeds the sound's noise and drift.
    explicit OneShot(std::string name, double sampleRate = kEffectRate);

    // Plays a note at `seconds` from the start.
    void Add(double seconds, const Patch& patch, const NoteEvent& note);
    // Mixes in a reverb of the given settings at `wet` level; the sound grows by `tailSeconds`.
    void Room(const ReverbSettings& settings, float wet, double tailSeconds);

    // The samples with their last milliseconds faded to silence, scaled to `peak`.
    std::vector<float> Finish(float peak) const;
    // The same as a 16-bit mono WAV file.
    Bytes Wav(float peak) const;

private:
    std::string m_Name;
    double m_Rate;
    std::vector<float> m_Samples;
    int m_Notes = 0;
};

} // namespace datagen::synth
