/*
 * Renders one note of a Patch by summing its oscillator layers and noise, filtering the mix if
 * needed and shaping it with the amplitude envelope. Setup draws the note's random values from its
 * seed and converts times to per-sample factors. The sample loop then advances envelopes, pitch,
 * modulation and filter together. The buffer-returning overload sizes a zeroed buffer with
 * ReleaseSeconds and passes it to the adding one.
 */
#include "tools/datagen/synth/Voice.h"

#include <cmath>
#include <optional>

namespace datagen::synth {

double ReleaseSeconds(const Patch& patch) {
    return std::max(patch.amp.release, 0.0f) + 0.002;
}

void RenderNote(const Patch& patch, const NoteEvent& note, float* out, std::size_t frames,
                double rate, std::uint64_t seed) {
    // The order of draws is part of the sound: drift, then each active layer, then the noise seed.
    // Reordering them, or switching a layer on, changes what an existing seed produces.
    Rng rng(seed);
    const double drift = patch.driftCents * rng.Bipolar() / 100.0;
    std::array<std::optional<Oscillator>, 3> osc;
    std::array<double, 3> ratio{};
    for (std::size_t i = 0; i < osc.size(); ++i) {
        const OscLayer& layer = patch.osc[i];
        if (layer.level == 0.0f) continue;
        osc[i].emplace(layer.wave, rate, rng.Next());
        osc[i]->SetPulseWidth(layer.pulseWidth);
        if (patch.bFreePhase) osc[i]->SetPhase(rng.Uniform());
        ratio[i] = std::pow(2.0, (layer.semitones + layer.cents / 100.0 + drift) / 12.0);
    }
    Oscillator modulator(Wave::Sine, rate);
    Rng noise(rng.Next());
    Envelope amp(patch.amp, rate);
    Envelope filterEnv(patch.filterEnv, rate);
    Svf filter(rate);
    // Key tracking and velocity shift the cutoff but do not switch the filter on by themselves.
    const bool bFilter = patch.cutoff < 18000.0f || patch.filterEnvOctaves != 0.0f ||
                         patch.filterMode != FilterMode::Low;
    const double baseHz = NoteHz(note.note);
    const double keyOctaves = patch.keyTrack * (note.note - 60.0) / 12.0;
    // Zero at full velocity and negative below: with velocityOctaves 2, velocity 0.5 gives -1
    // octave, half the cutoff.
    const double velocityOctaves = patch.velocityOctaves * (note.velocity - 1.0);
    // The factor covers 8 samples because the drop decays only at each refresh; the floor keeps a
    // zero pitchDecay from dividing by zero.
    const double dropCoef8 = std::exp(-8.0 / std::max(1e-4, patch.pitchDecay * rate));
    const double fmCoef = std::exp(-1.0 / std::max(1e-4, patch.fmDecay * rate));
    const std::size_t gateFrames = static_cast<std::size_t>(note.gate * rate);
    const float level = patch.gain * note.velocity;
    double drop = patch.pitchDrop;
    double fm = 1.0;
    double hz = baseHz;

    for (std::size_t n = 0; n < frames; ++n) {
        if (n == gateFrames) {
            amp.NoteOff();
            filterEnv.NoteOff();
        }
        const float a = amp.Next();
        const float fe = filterEnv.Next();
        if (amp.Done()) break;
        // Pitch and cutoff move slowly next to the audio: refresh them every 8 samples.
        if ((n & 7u) == 0) {
            const double t = static_cast<double>(n) / rate;
            double bend = drop;
            drop *= dropCoef8;
            if (patch.vibratoSemitones != 0.0f && t > patch.vibratoDelay) {
                // Vibrato fades in over half a second after its delay.
                const double fade = std::min(1.0, (t - patch.vibratoDelay) * 2.0);
                bend += patch.vibratoSemitones * fade * SineOfPhase(patch.vibratoHz * t);
            }
            hz = baseHz * std::exp2(bend / 12.0);
            if (bFilter) {
                const double octaves = keyOctaves + velocityOctaves + patch.filterEnvOctaves * fe;
                filter.Set(patch.cutoff * std::exp2(octaves), patch.resonance);
            }
        }
        double pm = 0.0;
        if (patch.fmIndex != 0.0f) {
            // Runs from fmIndex at the start (fm = 1) down towards fmIndex * fmSustain.
            const double index = patch.fmIndex * (patch.fmSustain + (1.0 - patch.fmSustain) * fm);
            fm *= fmCoef;
            pm = index * modulator.Next(hz * patch.fmRatio);
        }
        float v = 0.0f;
        for (std::size_t i = 0; i < osc.size(); ++i)
            if (osc[i]) v += patch.osc[i].level * osc[i]->Next(hz * ratio[i], i == 0 ? pm : 0.0);
        if (patch.noise != 0.0f) v += patch.noise * noise.Bipolar();
        if (bFilter) v = filter.Process(v, patch.filterMode);
        // Adds rather than assigns, so overlapping notes can share a buffer.
        out[n] += v * a * level;
    }
}

std::vector<float> RenderNote(const Patch& patch, const NoteEvent& note, double rate,
                              std::uint64_t seed) {
    // The extra frame makes up for the fraction the cast cuts off.
    std::vector<float> out(static_cast<std::size_t>((note.gate + ReleaseSeconds(patch)) * rate) +
                           1);
    RenderNote(patch, note, out.data(), out.size(), rate, seed);
    return out;
}

} // namespace datagen::synth
