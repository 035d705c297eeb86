#include "tools/datagen/synth/Oscillator.h"

#include <array>
#include <cmath>

namespace datagen::synth {

namespace {

constexpr int kTableSize = 4096;

const std::array<float, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[i] = static_cast<float>(std::sin(2.0 * M_PI * i / kTableSize));
        return t;
    }();
    return table;
}

// The polyBLEP correction around a step at phase 0 (t in [0, 1), dt the phase step).
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double p) {
    return p - std::floor(p);
}

} // namespace

namespace {

// The table read for a phase already in [0, 1).
float TableSine(double phase) {
    const auto& table = SineTable();
    const double x = phase * kTableSize;
    const int i = static_cast<int>(x);
    const float f = static_cast<float>(x - i);
    return table[i] + (table[i + 1] - table[i]) * f;
}

} // namespace

float SineOfPhase(double phase) {
    return TableSine(Wrap(phase));
}

double NoteHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

Oscillator::Oscillator(Wave wave, double sampleRate, std::uint64_t seed)
    : m_Wave(wave), m_InvRate(1.0 / sampleRate), m_Noise(seed) {}

float Oscillator::Next(double hz, double phaseOffset) {
    const double dt = std::min(hz * m_InvRate, 0.5);
    const double p = phaseOffset != 0.0 ? Wrap(m_Phase + phaseOffset) : m_Phase;
    double v = 0.0;
    switch (m_Wave) {
    case Wave::Sine:
        v = TableSine(p);
        break;
    case Wave::Saw:
        v = 2.0 * p - 1.0 - PolyBlep(p, dt);
        break;
    case Wave::Square:
    case Wave::Pulse: {
        const double w = m_Wave == Wave::Square ? 0.5 : m_Width;
        double q = p - w + 1.0; // the falling edge's phase, in [0, 1)
        if (q >= 1.0) q -= 1.0;
        // Centred: a narrow pulse would otherwise carry a DC offset of 2w - 1.
        v = (p < w ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(q, dt) - (2.0 * w - 1.0);
        break;
    }
    // A triangle's harmonics fall by 12 dB an octave: the plain shape aliases too little to
    // hear at the pitches the music uses.
    case Wave::Triangle:
        v = 4.0 * std::fabs(p - 0.5) - 1.0;
        break;
    case Wave::Noise:
        v = m_Noise.Bipolar();
        break;
    }
    m_Phase += dt;
    if (m_Phase >= 1.0) m_Phase -= 1.0;
    return static_cast<float>(v);
}

} // namespace datagen::synth
