/*
 * Builds a mono effect in one growing sample buffer. Add() renders notes into it, Room() then runs
 * the whole buffer through a reverb, and Finish() or Wav() works on a copy, so both can be called
 * repeatedly. A note added after Room() stays dry.
 */
#include "tools/datagen/synth/OneShot.h"

#include "tools/datagen/synth/Rng.h"
#include "tools/datagen/synth/Song.h"
#include "tools/datagen/synth/Wav.h"

#include <algorithm>
#include <cmath>

namespace datagen::synth {

OneShot::OneShot(std::string name, double sampleRate)
    : m_Name(std::move(name)), m_Rate(sampleRate) {}

void OneShot::Add(double seconds, const Patch& patch, const NoteEvent& note) {
    const auto start = static_cast<std::size_t>(std::llround(seconds * m_Rate));
    const auto frames = static_cast<std::size_t>((note.gate + ReleaseSeconds(patch)) * m_Rate) + 1;
    // Grow before taking data(), since a resize may move the samples.
    if (m_Samples.size() < start + frames) m_Samples.resize(start + frames, 0.0f);
    // The counter gives each note its own seed, so the order of the Add() calls affects the
    // result.
    RenderNote(patch, note, m_Samples.data() + start, frames, m_Rate, SeedOf(m_Name, m_Notes++));
}

void OneShot::Room(const ReverbSettings& settings, float wet, double tailSeconds) {
    // The silent tail has to exist before the loop, so the reverb can ring out into it.
    m_Samples.resize(m_Samples.size() + static_cast<std::size_t>(tailSeconds * m_Rate), 0.0f);
    Reverb reverb(settings, m_Rate);
    for (float& v : m_Samples) {
        float l = 0.0f, r = 0.0f;
        reverb.Process(v, v, l, r);
        v += wet * 0.5f * (l + r);
    }
}

std::vector<float> OneShot::Finish(float peak) const {
    std::vector<float> out = m_Samples;
    // Trim what has decayed below hearing, then fade the last 4 ms so the file ends on zero.
    float loudest = 0.0f;
    for (float v : out) loudest = std::max(loudest, std::fabs(v));
    // The threshold is relative, 80 dB below the loudest sample. In an all-zero buffer nothing
    // lies below it, so nothing is trimmed.
    std::size_t end = out.size();
    while (end > 0 && std::fabs(out[end - 1]) < loudest * 1e-4f) --end;
    out.resize(end);
    // At 22050 Hz this is 88 samples, with factors from 87/88 down to 0.
    const std::size_t fade = std::min(out.size(), static_cast<std::size_t>(0.004 * m_Rate));
    for (std::size_t i = 0; i < fade; ++i)
        out[out.size() - fade + i] *= static_cast<float>(fade - i - 1) / static_cast<float>(fade);
    // Scaling comes last, as the fade may have lowered the loudest sample.
    NormalisePeak(out, peak);
    return out;
}

Bytes OneShot::Wav(float peak) const {
    Pcm16 pcm;
    pcm.sampleRate = static_cast<std::uint32_t>(m_Rate);
    pcm.channels = 1;
    pcm.samples = ToPcm16(Finish(peak), SeedOf(m_Name, 0xd1));
    return EncodeWav(pcm);
}

} // namespace datagen::synth
