// Filters: a state-variable filter (low, band and high pass from one structure, stable under
// fast cutoff changes) and one-pole smoothing filters.
#pragma once

namespace datagen::synth {

enum class FilterMode { Low, Band, High };

class Svf {
public:
    explicit Svf(double sampleRate) : m_Rate(sampleRate) {}
    // Cutoff in Hz (kept inside 20 Hz .. 0.45 x rate); q 0.5 (soft) .. 10 (sharp peak).
    void Set(double cutoffHz, double q);
    float Process(float in, FilterMode mode);

private:
    double m_Rate;
    float m_A1 = 0, m_A2 = 0, m_A3 = 0, m_K = 1;
    float m_Ic1 = 0, m_Ic2 = 0;
};

class OnePole {
public:
    // Low pass with the given cutoff.
    OnePole(double cutoffHz, double sampleRate);
    float Low(float in) {
        m_State += m_Coef * (in - m_State);
        return m_State;
    }
    float High(float in) { return in - Low(in); }

private:
    float m_Coef;
    float m_State = 0.0f;
};

} // namespace datagen::synth
