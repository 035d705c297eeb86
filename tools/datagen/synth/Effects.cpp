/*
 * Runs a stereo echo and a reverb one sample at a time over circular delay lines. Both Process()
 * methods read the oldest sample, overwrite it with new input plus feedback, and add only the wet
 * signal to the outputs, so the caller keeps control of the dry part. The state carries over
 * between calls, so samples must be fed in order.
 */
#include "tools/datagen/synth/Effects.h"

#include <algorithm>
#include <cmath>

namespace datagen::synth {

PingPongDelay::PingPongDelay(const DelaySettings& settings, double sampleRate)
    : m_Left(std::max<std::size_t>(1, static_cast<std::size_t>(settings.seconds * sampleRate))),
      m_Right(m_Left.size()), m_Feedback(settings.feedback), m_DampL(settings.damping, sampleRate),
      m_DampR(settings.damping, sampleRate) {}

void PingPongDelay::Process(float inL, float inR, float& outL, float& outR) {
    const float yL = m_Left[m_Pos];
    const float yR = m_Right[m_Pos];
    // The left echo feeds the right line and back: echoes alternate sides.
    m_Left[m_Pos] = 0.5f * (inL + inR) + m_Feedback * m_DampR.Low(yR);
    // The input enters through the left line alone, so the first echo is heard on the left after
    // one delay time and the next on the right after two, scaled by the feedback.
    m_Right[m_Pos] = m_Feedback * m_DampL.Low(yL);
    if (++m_Pos == m_Left.size()) m_Pos = 0;
    outL += yL;
    outR += yR;
}

namespace {

// Tunings in samples at 44.1 kHz; mutually prime lengths keep the echoes dense.
constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kPasses[] = {556, 441, 341, 225};
constexpr int kSpread = 23;

// Keeps the tuned times at other rates: 1116 samples become 558 at 22050 Hz. The minimum of 1
// keeps a line from being empty.
std::size_t Scaled(int samples, double rate) {
    return std::max<std::size_t>(1,
                                 static_cast<std::size_t>(std::lround(samples * rate / 44100.0)));
}

} // namespace

// The clamps hold the feedback between 0.7 and 0.98, below 1, so the combs always decay.
Reverb::Reverb(const ReverbSettings& s, double rate)
    : m_Pre(std::max<std::size_t>(1, static_cast<std::size_t>(s.predelay * rate)) * 2),
      m_Feedback(0.7f + 0.28f * std::clamp(s.room, 0.0f, 1.0f)),
      m_Damp(0.4f * std::clamp(s.damping, 0.0f, 1.0f)), m_ToneL(s.tone, rate),
      m_ToneR(s.tone, rate) {
    for (int c : kCombs) {
        m_CombL.push_back({std::vector<float>(Scaled(c, rate)), 0, 0.0f});
        m_CombR.push_back({std::vector<float>(Scaled(c + kSpread, rate)), 0, 0.0f});
    }
    for (int p : kPasses) {
        m_PassL.push_back({std::vector<float>(Scaled(p, rate)), 0});
        m_PassR.push_back({std::vector<float>(Scaled(p + kSpread, rate)), 0});
    }
}

float Reverb::RunChannel(float in, std::vector<Comb>& combs, std::vector<Allpass>& passes) {
    float out = 0.0f;
    for (Comb& c : combs) {
        const float y = c.line[c.pos];
        // A low pass inside the loop. With room 0.8 and damping 0.5 the feedback is 0.924 and
        // m_Damp 0.2, so a unit impulse comes back first at 1, then at 0.8 * 0.924 = 0.74.
        c.store = y * (1.0f - m_Damp) + c.store * m_Damp;
        c.line[c.pos] = in + c.store * m_Feedback;
        if (++c.pos == c.line.size()) c.pos = 0;
        out += y;
    }
    for (Allpass& a : passes) {
        const float b = a.line[a.pos];
        // The line must be written before out is replaced, as it stores the stage's input.
        a.line[a.pos] = out + b * 0.5f;
        out = b - out;
        if (++a.pos == a.line.size()) a.pos = 0;
    }
    return out;
}

void Reverb::Process(float inL, float inR, float& outL, float& outR) {
    // The predelay line holds the two channels interleaved.
    const float dl = m_Pre[m_PrePos];
    const float dr = m_Pre[m_PrePos + 1];
    m_Pre[m_PrePos] = m_ToneL.Low(inL);
    m_Pre[m_PrePos + 1] = m_ToneR.Low(inR);
    m_PrePos += 2;
    if (m_PrePos >= m_Pre.size()) m_PrePos = 0;
    constexpr float kInput = 0.015f;
    // Each side ends up with 0.015 * (2 * own + other), which keeps some stereo width; the small
    // factor makes up for summing eight combs.
    const float mono = (dl + dr) * kInput;
    const float l = RunChannel(mono + dl * kInput, m_CombL, m_PassL);
    const float r = RunChannel(mono + dr * kInput, m_CombR, m_PassR);
    outL += l;
    outR += r;
}

} // namespace datagen::synth
