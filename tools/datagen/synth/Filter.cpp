/*
 * Derives filter coefficients and runs the state-variable filter sample by sample. Set() has to
 * come before Process(): until then the gains are zero and the low and band outputs stay silent.
 */
#include "tools/datagen/synth/Filter.h"

#include <algorithm>
#include <cmath>

namespace datagen::synth {

void Svf::Set(double cutoffHz, double q) {
    // tan() shoots up as the cutoff nears half the rate, hence the limit, 9922.5 Hz at 22050 Hz.
    const double fc = std::clamp(cutoffHz, 20.0, 0.45 * m_Rate);
    const double g = std::tan(M_PI * fc / m_Rate);
    const double k = 1.0 / std::max(0.5, q);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    m_A1 = static_cast<float>(a1);
    m_A2 = static_cast<float>(g * a1);
    m_A3 = static_cast<float>(g * g * a1);
    m_K = static_cast<float>(k);
}

float Svf::Process(float v0, FilterMode mode) {
    const float v3 = v0 - m_Ic2;
    const float v1 = m_A1 * m_Ic1 + m_A2 * v3;
    const float v2 = m_Ic2 + m_A2 * m_Ic1 + m_A3 * v3;
    // The states change only after both outputs are computed from the old ones.
    m_Ic1 = 2.0f * v1 - m_Ic1;
    m_Ic2 = 2.0f * v2 - m_Ic2;
    switch (mode) {
    case FilterMode::Low:
        return v2;
    case FilterMode::Band:
        return v1;
    case FilterMode::High:
        return v0 - m_K * v1 - v2;
    }
    return v2;
}

OnePole::OnePole(double cutoffHz, double sampleRate)
    : m_Coef(static_cast<float>(1.0 - std::exp(-2.0 * M_PI * cutoffHz / sampleRate))) {}

} // namespace datagen::synth
