// The three interface sounds: a button click, the blip of the pointer entering a control and the
// low double buzz of a refused click. Short, soft and clean: they sound on every menu action, so
// they sit well under the music (see the art direction's levels).
#include "engine/app/GameRun.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/synth/Recipe.h"

namespace {

using namespace datagen::synth;

constexpr ReverbSettings kSmallRoom{0.3f, 0.7f, 0.004f, 5000.0f};

// A rounded wooden "tock" (G5, falling from about F6) with a faint bright tick on top.
const EffectRecipe kMouseClick{
    .name = "Mouse Click",
    .strikes = {{.patch = {.osc = Osc({Wave::Sine, 1.0f}, {Wave::Triangle, 0.15f, 12, 0}),
                           .amp = {0.0008f, 0.03f, 0.0f, 0.02f},
                           .pitchDrop = 10.0f,
                           .pitchDecay = 0.006f},
                 .note = {79.0, 1.0f, 0.03}},
                {.patch = {.osc = NoOsc(),
                           .noise = 1.0f,
                           .filterMode = FilterMode::Band,
                           .cutoff = 3800.0f,
                           .resonance = 1.5f,
                           .amp = {0.0005f, 0.006f, 0.0f, 0.004f}},
                 .note = {60.0, 0.35f, 0.005}}},
    .room = {.reverb = kSmallRoom, .wet = 0.12f, .tail = 0.08},
    .peak = 0.35f,
};

// A soft bubble blip rising into C6, quieter than the click: it sounds often.
const EffectRecipe kMouseOver{
    .name = "Mouse Over",
    .strikes = {{.patch = {.osc = Osc({Wave::Sine, 1.0f}, {Wave::Sine, 0.25f, 19.0f, 0}),
                           .amp = {0.004f, 0.05f, 0.0f, 0.03f},
                           .pitchDrop = -3.0f,
                           .pitchDecay = 0.02f},
                 .note = {84.0, 1.0f, 0.05}}},
    .room = {.reverb = kSmallRoom, .wet = 0.1f, .tail = 0.06},
    .peak = 0.22f,
};

// Two low, soft buzzes falling a little (G2, then F#2): "not now".
const Patch kBuzz{.osc = Osc({Wave::Square, 0.6f}, {Wave::Saw, 0.4f, 0, 12}),
                  .cutoff = 750.0f,
                  .resonance = 0.9f,
                  .amp = {0.006f, 0.05f, 0.7f, 0.03f},
                  .pitchDrop = 1.0f,
                  .pitchDecay = 0.05f};
const EffectRecipe kMouseRefused{
    .name = "Mouse Unexcept",
    .strikes = {{.at = 0.0, .patch = kBuzz, .note = {43.0, 1.0f, 0.075}},
                {.at = 0.11, .patch = kBuzz, .note = {42.0, 0.9f, 0.09}}},
    .room = {.reverb = {0.3f, 0.7f, 0.004f, 4000.0f}, .wet = 0.15f, .tail = 0.06},
    .peak = 0.35f,
};

} // namespace

DATAGEN_MODULE(sound_interface) {
    using datagen::FileKind;
    // The game's own table of interface sounds: click, over, refused.
    const EffectRecipe* recipes[kUISoundCount] = {&kMouseClick, &kMouseOver, &kMouseRefused};
    for (int i = 0; i < kUISoundCount; ++i)
        manifest.AddFile(kUISoundFiles[i], FileKind::Sound,
                         [r = recipes[i]] { return EffectWav(*r); });
}
