/*
 * Sets up the ready-mixed tracks that a piece fills with notes, and turns a finished song into WAV
 * bytes. The constructor pairs each patch with its fixed mix settings. Tracks() then copies out
 * the ones that received notes, and MusicWav() renders the loop, converts it to 16-bit samples and
 * encodes those.
 */
#include "tools/datagen/synth/Band.h"

#include "tools/datagen/synth/Instruments.h"
#include "tools/datagen/synth/Rng.h"
#include "tools/datagen/synth/Wav.h"

namespace datagen::synth {

namespace {

// The four numbers are gain, pan, reverb send and delay send, in that order; all are plain floats,
// so a swapped pair still compiles.
Track Make(const char* name, Patch patch, float gain, float pan, float reverb, float delay) {
    Track t;
    t.name = name;
    t.patch = std::move(patch);
    t.gain = gain;
    t.pan = pan;
    t.reverb = reverb;
    t.delay = delay;
    return t;
}

} // namespace

Band::Band()
    : pad(Make("pad", instruments::WarmPad(), 0.75f, -0.15f, 0.45f, 0.0f)),
      glass(Make("glass", instruments::GlassPad(), 0.9f, 0.35f, 0.6f, 0.1f)),
      bass(Make("bass", instruments::PluckBass(), 0.75f, 0.0f, 0.08f, 0.0f)),
      arp(Make("arp", instruments::SoftArp(), 1.3f, 0.4f, 0.35f, 0.35f)),
      lead(Make("lead", instruments::Lead(), 1.5f, -0.05f, 0.35f, 0.22f)),
      bell(Make("bell", instruments::Bell(), 1.0f, -0.4f, 0.5f, 0.3f)),
      keys(Make("keys", instruments::Keys(), 1.0f, 0.2f, 0.35f, 0.12f)),
      brass(Make("brass", instruments::Brass(), 0.9f, 0.1f, 0.4f, 0.0f)),
      kick(Make("kick", instruments::SubKick(), 0.6f, 0.0f, 0.05f, 0.0f)),
      snare(Make("snare", instruments::Snare(), 1.6f, 0.05f, 0.3f, 0.0f)),
      hat(Make("hat", instruments::Hat(), 0.6f, 0.3f, 0.15f, 0.0f)),
      shaker(Make("shaker", instruments::Shaker(), 0.8f, -0.35f, 0.2f, 0.0f)),
      tom(Make("tom", instruments::Tom(), 0.8f, -0.1f, 0.35f, 0.0f)) {}

std::vector<Track> Band::Tracks() const {
    std::vector<Track> out;
    // This list fixes the output order. A new member has to be added here too, or its notes never
    // reach the song.
    for (const Track* t : {&pad, &glass, &bass, &arp, &lead, &bell, &keys, &brass, &kick, &snare,
                           &hat, &shaker, &tom})
        if (!t->notes.empty()) out.push_back(*t);
    return out;
}

Bytes MusicWav(const Song& song) {
    const Stereo loop = RenderLoop(song);
    Pcm16 pcm;
    pcm.sampleRate = static_cast<std::uint32_t>(song.sampleRate);
    pcm.channels = 2;
    // The seed depends on the song's name and a constant alone, so repeated runs pass the same
    // one.
    pcm.samples = ToPcm16(loop.left, loop.right, SeedOf(song.name, 0xd1));
    return EncodeWav(pcm);
}

} // namespace datagen::synth
