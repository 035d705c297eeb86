// Time effects on a stereo signal: a ping-pong echo and a plate-like reverb (parallel damped
// combs into series all-passes, one set per channel with spread tunings).
#pragma once

#include "tools/datagen/synth/Filter.h"

#include <vector>

namespace datagen::synth {

struct DelaySettings {
    double seconds = 0.375;  // echo time
    float feedback = 0.35f;  // each echo's level relative to the one before
    float damping = 3000.0f; // low pass in the loop (Hz): later echoes get darker
};

class PingPongDelay {
public:
    PingPongDelay(const DelaySettings& settings, double sampleRate);
    // Adds the echoes of (inL, inR) to outL, outR.
    void Process(float inL, float inR, float& outL, float& outR);

private:
    std::vector<float> m_Left, m_Right;
    std::size_t m_Pos = 0;
    float m_Feedback;
    OnePole m_DampL, m_DampR;
};

struct ReverbSettings {
    float room = 0.8f;      // 0 .. 1: decay length
    float damping = 0.5f;   // 0 .. 1: how fast the highs die
    float predelay = 0.02f; // seconds before the first reflections
    float tone = 6000.0f;   // low pass on the input (Hz): a softer, deeper space
};

class Reverb {
public:
    Reverb(const ReverbSettings& settings, double sampleRate);
    void Process(float inL, float inR, float& outL, float& outR);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    float RunChannel(float in, std::vector<Comb>& combs, std::vector<Allpass>& passes);

    std::vector<Comb> m_CombL, m_CombR;
    std::vector<Allpass> m_PassL, m_PassR;
    std::vector<float> m_Pre;
    std::size_t m_PrePos = 0;
    float m_Feedback, m_Damp;
    OnePole m_ToneL, m_ToneR;
};

} // namespace datagen::synth
