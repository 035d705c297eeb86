// Attack-decay-sustain-release envelopes. Decay and release fall exponentially and the release
// ends exactly at zero, so no note ends in a click.
#pragma once

namespace datagen::synth {

struct Adsr {
    float attack = 0.005f; // seconds to full level
    float decay = 0.1f;    // seconds to settle near the sustain level
    float sustain = 1.0f;  // level while the note is held
    float release = 0.1f;  // seconds from note-off to silence
};

class Envelope {
public:
    Envelope(const Adsr& shape, double sampleRate);
    void NoteOff();
    float Next();
    bool Done() const { return m_Stage == Stage::Done; }

private:
    enum class Stage { Attack, Decay, Release, Done };
    Adsr m_Shape;
    double m_Rate;
    Stage m_Stage = Stage::Attack;
    float m_Level = 0.0f;
    float m_DecayCoef;
    // Release: level = start * (e - floor) / (1 - floor), e falling from 1 to floor.
    float m_ReleaseStart = 0.0f;
    float m_ReleaseE = 1.0f;
    float m_ReleaseCoef;
    float m_ReleaseFloor;
};

} // namespace datagen::synth
