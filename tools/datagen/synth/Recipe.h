// Sound effects written as recipes: the notes of a few patches placed in time, a touch of room
// and the peak level, all in one designated initialiser, so an effect reads as what it is:
//
//     const EffectRecipe kClick{
//         .name = "Mouse Click",
//         .strikes = {{.patch = {.osc = Osc({Wave::Sine, 1.0f}),
//                                .pitchDrop = 10.0f,
//                                .amp = {0.0008f, 0.03f, 0.0f, 0.02f}},
//                      .note = {79.0, 1.0f, 0.03}}},
//         .room = {.reverb = {0.3f, 0.7f, 0.004f, 5000.0f}, .wet = 0.12f, .tail = 0.08},
//         .peak = 0.35f,
//     };
//     manifest.AddFile("Data\\Sound\\Other\\Mouse Click.wav", FileKind::Sound,
//                      [] { return EffectWav(kClick); });
//
// Patch fields follow their order in Voice.h (designators must keep it); what is left out keeps
// its default.
#pragma once

#include "tools/datagen/core/Bytes.h"
#include "tools/datagen/synth/Effects.h"
#include "tools/datagen/synth/Voice.h"

#include <array>
#include <string>
#include <vector>

namespace datagen::synth {

// A patch's three oscillator layers from up to three given ones (the rest off).
constexpr std::array<OscLayer, 3> Osc(OscLayer a, OscLayer b = {}, OscLayer c = {}) {
    return {a, b, c};
}
// No oscillator at all: noise-only patches.
constexpr std::array<OscLayer, 3> NoOsc() {
    return {OscLayer{}, OscLayer{}, OscLayer{}};
}

struct Strike {
    double at = 0.0; // seconds from the start
    Patch patch{};
    NoteEvent note{};
};

struct Room {
    ReverbSettings reverb{};
    float wet = 0.0f;  // 0: dry
    double tail = 0.0; // seconds the room adds
};

struct EffectRecipe {
    std::string name{}; // seeds the noise and drift of its notes
    std::vector<Strike> strikes{};
    Room room{};
    float peak = 0.5f; // the largest sample, 0 .. 1
    double sampleRate = 22050.0;
};

// The effect's samples, faded to silence at the end and scaled to the peak.
std::vector<float> EffectSamples(const EffectRecipe& recipe);
// The same as a 16-bit mono WAV file.
Bytes EffectWav(const EffectRecipe& recipe);

} // namespace datagen::synth
