// Oscillators: polyBLEP saw and pulse, table sine, triangle, and noise.
#pragma once

#include "tools/datagen/synth/Rng.h"

namespace datagen::synth {

enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise };

// sin(2 pi phase) for a phase in [0, 1), from a table with linear interpolation.
float SineOfPhase(double phase);

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz); fractional notes bend.
double NoteHz(double note);

class Oscillator {
public:
    Oscillator(Wave wave, double sampleRate, std::uint64_t seed = 1);
    void SetPhase(double phase01) { m_Phase = phase01 - static_cast<long long>(phase01); }
    void SetPulseWidth(float width) { m_Width = width; }
    // One sample at the given frequency, then advances the phase. phaseOffset (in cycles)
    // shifts the read point for phase modulation.
    float Next(double hz, double phaseOffset = 0.0);

private:
    Wave m_Wave;
    double m_InvRate;
    double m_Phase = 0.0;
    float m_Width = 0.5f;
    Rng m_Noise;
};

} // namespace datagen::synth
