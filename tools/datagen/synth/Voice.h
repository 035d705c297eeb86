// One synthesiser voice described by data (a Patch): up to three oscillators with optional
// sine phase modulation, noise, a filter with its own envelope and key tracking, an amplitude
// envelope, a pitch drop (drums, plucks) and delayed vibrato. Every instrument of the music and
// every effect sound is a Patch; RenderNote plays one note of it.
#pragma once

#include "tools/datagen/synth/Envelope.h"
#include "tools/datagen/synth/Filter.h"
#include "tools/datagen/synth/Oscillator.h"

#include <array>
#include <cstdint>
#include <vector>

namespace datagen::synth {

struct OscLayer {
    Wave wave = Wave::Saw;
    float level = 0.0f;      // 0 switches the layer off
    float semitones = 0.0f;  // transposition
    float cents = 0.0f;      // detune
    float pulseWidth = 0.5f; // for Wave::Pulse
};

struct Patch {
    std::array<OscLayer, 3> osc{OscLayer{Wave::Saw, 1.0f}, OscLayer{}, OscLayer{}};
    float noise = 0.0f; // white noise into the filter
    // Phase modulation of layer 0 by a sine at fmRatio x the note, of depth fmIndex (cycles),
    // falling to fmSustain x fmIndex with time constant fmDecay: bells, soft keys.
    float fmRatio = 0.0f, fmIndex = 0.0f, fmDecay = 0.3f, fmSustain = 0.0f;

    FilterMode filterMode = FilterMode::Low;
    float cutoff = 18000.0f;       // Hz at note 60 before the envelope
    float keyTrack = 0.0f;         // 1: cutoff follows the note one to one
    float resonance = 0.7f;        // q
    float filterEnvOctaves = 0.0f; // envelope peak above the cutoff, in octaves
    float velocityOctaves = 0.0f;  // a full-velocity note opens the filter by this much
    Adsr filterEnv{0.001f, 0.3f, 0.0f, 0.3f};
    Adsr amp{0.005f, 0.2f, 0.8f, 0.2f};

    float pitchDrop = 0.0f;   // semitones above the note at the start
    float pitchDecay = 0.05f; // seconds for the drop to fade
    float vibratoHz = 5.0f, vibratoSemitones = 0.0f, vibratoDelay = 0.3f;
    float driftCents = 0.0f; // random detune per note
    bool bFreePhase = false; // oscillators start at random phases (pads), else at 0 (attacks)
    float gain = 1.0f;
};

struct NoteEvent {
    double note = 60.0;    // MIDI number, fractional allowed
    float velocity = 0.8f; // 0 .. 1
    double gate = 0.25;    // seconds until the key is let go
};

// How long a note sounds after its key is let go.
double ReleaseSeconds(const Patch& patch);

// Adds one note into out[0 .. frames) (frames should cover gate + release). seed makes the
// noise, drift and free phases of this note.
void RenderNote(const Patch& patch, const NoteEvent& note, float* out, std::size_t frames,
                double sampleRate, std::uint64_t seed);

// A whole note as its own buffer: gate + release long.
std::vector<float> RenderNote(const Patch& patch, const NoteEvent& note, double sampleRate,
                              std::uint64_t seed);

} // namespace datagen::synth
