// The three interface sounds: a button click, the blip of the pointer entering a control and the
// low double buzz of a refused click. Short, soft and clean: they sound on every menu action, so
// they sit well under the music (see the art direction's levels).
#include "tools/datagen/core/Module.h"
#include "tools/datagen/synth/OneShot.h"

namespace {

using namespace datagen::synth;

// A rounded wooden "tock" with a faint bright tick on top.
datagen::Bytes MouseClick() {
    OneShot s("Mouse Click");
    Patch body;
    body.osc = {OscLayer{Wave::Sine, 1.0f}, OscLayer{Wave::Triangle, 0.15f, 12, 0}, OscLayer{}};
    body.pitchDrop = 10.0f;
    body.pitchDecay = 0.006f;
    body.amp = {0.0008f, 0.03f, 0.0f, 0.02f};
    s.Add(0.0, body, {79.0, 1.0f, 0.03}); // G5, falling from about F6
    Patch tick;
    tick.osc = {OscLayer{}, OscLayer{}, OscLayer{}};
    tick.noise = 1.0f;
    tick.filterMode = FilterMode::Band;
    tick.cutoff = 3800.0f;
    tick.resonance = 1.5f;
    tick.amp = {0.0005f, 0.006f, 0.0f, 0.004f};
    s.Add(0.0, tick, {60.0, 0.35f, 0.005});
    s.Room({0.3f, 0.7f, 0.004f, 5000.0f}, 0.12f, 0.08);
    return s.Wav(0.35f);
}

// A soft rising bubble blip, quieter than the click: it sounds often.
datagen::Bytes MouseOver() {
    OneShot s("Mouse Over");
    Patch blip;
    blip.osc = {OscLayer{Wave::Sine, 1.0f}, OscLayer{Wave::Sine, 0.25f, 19.0f, 0}, OscLayer{}};
    blip.pitchDrop = -3.0f; // rises into the note
    blip.pitchDecay = 0.02f;
    blip.amp = {0.004f, 0.05f, 0.0f, 0.03f};
    s.Add(0.0, blip, {84.0, 1.0f, 0.05}); // C6
    s.Room({0.3f, 0.7f, 0.004f, 5000.0f}, 0.1f, 0.06);
    return s.Wav(0.22f);
}

// Two low, soft buzzes falling a little: "not now".
datagen::Bytes MouseRefused() {
    OneShot s("Mouse Unexcept");
    Patch buzz;
    buzz.osc = {OscLayer{Wave::Square, 0.6f}, OscLayer{Wave::Saw, 0.4f, 0, 12}, OscLayer{}};
    buzz.cutoff = 750.0f;
    buzz.resonance = 0.9f;
    buzz.pitchDrop = 1.0f;
    buzz.pitchDecay = 0.05f;
    buzz.amp = {0.006f, 0.05f, 0.7f, 0.03f};
    s.Add(0.0, buzz, {43.0, 1.0f, 0.075}); // G2
    s.Add(0.11, buzz, {42.0, 0.9f, 0.09}); // F#2
    s.Room({0.3f, 0.7f, 0.004f, 4000.0f}, 0.15f, 0.06);
    return s.Wav(0.35f);
}

} // namespace

DATAGEN_MODULE(sound_interface) {
    using datagen::FileKind;
    manifest.AddFile("Data\\Sound\\Other\\Mouse Click.wav", FileKind::Sound, &MouseClick);
    manifest.AddFile("Data\\Sound\\Other\\Mouse Over.wav", FileKind::Sound, &MouseOver);
    // Spelled as the game loads it.
    manifest.AddFile("Data\\Sound\\Other\\Mouse Unexcept.wav", FileKind::Sound, &MouseRefused);
}
