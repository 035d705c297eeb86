/*
 * Moves a level through attack, decay and release, one sample per Next() call. Decay has no end of
 * its own: it closes in on the sustain level until NoteOff() starts the release from whatever
 * level was reached.
 */
#include "tools/datagen/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace datagen::synth {

namespace {

// The decay and release curves fall by e^-5 (about -43 dB) over their nominal time.
constexpr float kCurve = 5.0f;

} // namespace

Envelope::Envelope(const Adsr& shape, double sampleRate) : m_Shape(shape), m_Rate(sampleRate) {
    // At least one sample, so a zero decay time doesn't divide by zero.
    const double decaySamples = std::max(1.0, shape.decay * sampleRate);
    m_DecayCoef = static_cast<float>(std::exp(-kCurve / decaySamples));
    const double releaseSamples = std::max(1.0, shape.release * sampleRate);
    m_ReleaseCoef = static_cast<float>(std::exp(-kCurve / releaseSamples));
    m_ReleaseFloor = std::exp(-kCurve);
    // Next() divides by the attack time, so a zero attack skips that stage.
    if (shape.attack <= 0.0f) {
        m_Level = 1.0f;
        m_Stage = Stage::Decay;
    }
}

void Envelope::NoteOff() {
    // A repeated note-off must not restart the fade and lengthen the tail.
    if (m_Stage == Stage::Release || m_Stage == Stage::Done) return;
    m_Stage = Stage::Release;
    m_ReleaseStart = m_Level;
    m_ReleaseE = 1.0f;
}

float Envelope::Next() {
    switch (m_Stage) {
    case Stage::Attack:
        m_Level += static_cast<float>(1.0 / (m_Shape.attack * m_Rate));
        if (m_Level >= 1.0f) {
            m_Level = 1.0f;
            m_Stage = Stage::Decay;
        }
        break;
    case Stage::Decay:
        m_Level = m_Shape.sustain + (m_Level - m_Shape.sustain) * m_DecayCoef;
        break;
    case Stage::Release:
        m_ReleaseE *= m_ReleaseCoef;
        // Subtracting the floor makes the curve reach zero exactly. Halfway through the release e
        // is about 0.082, which leaves about 7.6% of the starting level.
        m_Level = std::max(0.0f, m_ReleaseStart * (m_ReleaseE - m_ReleaseFloor) /
                                     (1.0f - m_ReleaseFloor));
        if (m_ReleaseE <= m_ReleaseFloor) {
            m_Level = 0.0f;
            m_Stage = Stage::Done;
        }
        break;
    case Stage::Done:
        m_Level = 0.0f;
        break;
    }
    return m_Level;
}

} // namespace datagen::synth
