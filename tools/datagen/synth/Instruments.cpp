/*
 * Defines the patches of the shared instrument set. Each function starts from a default Patch and
 * sets only the fields that shape its sound, so a changed default reaches the instruments that
 * leave that field alone. All three oscillator layers are assigned each time, with OscLayer{} for
 * an unused one. Envelopes are written in Adsr order: attack, decay, sustain, release.
 */
#include "tools/datagen/synth/Instruments.h"

namespace datagen::synth::instruments {

Patch WarmPad() {
    Patch p;
    // The saws sit 14 cents apart and beat slowly against each other, about 3.6 times a second at
    // A4.
    p.osc = {OscLayer{Wave::Saw, 0.5f, 0, -7}, OscLayer{Wave::Saw, 0.5f, 0, 7},
             OscLayer{Wave::Triangle, 0.4f, -12, 0}};
    p.cutoff = 900.0f;
    p.keyTrack = 0.5f;
    p.resonance = 0.8f;
    p.filterEnvOctaves = 0.8f;
    // The filter takes longer to open than the level takes to rise (1.2 s against 0.9 s), so the
    // tone still brightens once the pad is at full volume.
    p.filterEnv = {1.2f, 2.0f, 0.4f, 1.5f};
    p.amp = {0.9f, 1.0f, 0.85f, 1.6f};
    p.driftCents = 4.0f;
    p.bFreePhase = true;
    p.gain = 0.35f;
    return p;
}

Patch GlassPad() {
    Patch p;
    p.osc = {OscLayer{Wave::Triangle, 0.6f, 0, -5}, OscLayer{Wave::Saw, 0.25f, 12, 6},
             OscLayer{Wave::Sine, 0.5f, 0, 0}};
    p.cutoff = 2400.0f;
    p.keyTrack = 0.3f;
    p.amp = {1.2f, 1.0f, 0.8f, 2.0f};
    p.vibratoHz = 0.3f;
    p.vibratoSemitones = 0.05f;
    p.vibratoDelay = 0.0f;
    p.bFreePhase = true;
    p.gain = 0.3f;
    return p;
}

Patch PluckBass() {
    Patch p;
    p.osc = {OscLayer{Wave::Saw, 0.6f}, OscLayer{Wave::Sine, 0.7f, -12, 0}, OscLayer{}};
    p.cutoff = 220.0f;
    p.keyTrack = 0.6f;
    p.resonance = 1.1f;
    // 2.6 octaves above 220 Hz is about 1330 Hz, before key tracking and velocity; the filter
    // envelope then falls to a sustain of 0.1.
    p.filterEnvOctaves = 2.6f;
    p.velocityOctaves = 1.0f;
    p.filterEnv = {0.002f, 0.25f, 0.1f, 0.2f};
    p.amp = {0.004f, 0.6f, 0.55f, 0.12f};
    p.gain = 0.7f;
    return p;
}

Patch SoftArp() {
    Patch p;
    p.osc = {OscLayer{Wave::Pulse, 0.5f, 0, 0, 0.3f}, OscLayer{Wave::Triangle, 0.5f, 12, 3},
             OscLayer{}};
    p.cutoff = 1200.0f;
    p.keyTrack = 0.7f;
    p.filterEnvOctaves = 1.6f;
    p.velocityOctaves = 1.0f;
    p.filterEnv = {0.001f, 0.18f, 0.0f, 0.1f};
    // With a sustain of zero the note dies away during its decay even while held, so a longer gate
    // doesn't make it ring on.
    p.amp = {0.003f, 0.3f, 0.0f, 0.15f};
    p.gain = 0.4f;
    return p;
}

Patch Bell() {
    Patch p;
    // 19.02 semitones up is three times the frequency, the third harmonic.
    p.osc = {OscLayer{Wave::Sine, 1.0f}, OscLayer{Wave::Sine, 0.15f, 19.02f, 0}, OscLayer{}};
    // A ratio that isn't a whole number puts the sidebands off the harmonics (2.5 and 4.5 times
    // the note), which gives the metallic ring.
    p.fmRatio = 3.5f;
    p.fmIndex = 0.35f;
    p.fmDecay = 0.5f;
    p.amp = {0.002f, 1.8f, 0.0f, 1.2f};
    p.gain = 0.35f;
    return p;
}

Patch Keys() {
    Patch p;
    p.osc = {OscLayer{Wave::Sine, 1.0f}, OscLayer{Wave::Sine, 0.2f, 12, 2}, OscLayer{}};
    // A ratio of 1 keeps the sidebands on whole multiples of the note, so the keys stay in tune
    // where the bell clangs.
    p.fmRatio = 1.0f;
    p.fmIndex = 0.25f;
    p.fmDecay = 0.35f;
    p.fmSustain = 0.15f;
    p.amp = {0.003f, 1.2f, 0.35f, 0.5f};
    p.gain = 0.4f;
    return p;
}

Patch Lead() {
    Patch p;
    p.osc = {OscLayer{Wave::Triangle, 0.8f}, OscLayer{Wave::Saw, 0.18f, 0, 4},
             OscLayer{Wave::Sine, 0.4f, 12, 0}};
    p.cutoff = 2200.0f;
    p.keyTrack = 0.5f;
    p.filterEnvOctaves = 0.6f;
    p.filterEnv = {0.05f, 0.4f, 0.3f, 0.3f};
    p.amp = {0.03f, 0.3f, 0.8f, 0.35f};
    p.vibratoHz = 5.2f;
    p.vibratoSemitones = 0.12f;
    p.vibratoDelay = 0.35f;
    p.gain = 0.45f;
    return p;
}

Patch Brass() {
    Patch p;
    p.osc = {OscLayer{Wave::Saw, 0.5f, 0, -4}, OscLayer{Wave::Saw, 0.5f, 0, 5},
             OscLayer{Wave::Square, 0.2f, -12, 0}};
    p.cutoff = 700.0f;
    p.keyTrack = 0.6f;
    p.filterEnvOctaves = 2.0f;
    p.velocityOctaves = 0.8f;
    p.filterEnv = {0.08f, 0.5f, 0.45f, 0.3f};
    p.amp = {0.06f, 0.4f, 0.8f, 0.4f};
    p.vibratoHz = 4.8f;
    p.vibratoSemitones = 0.06f;
    p.vibratoDelay = 0.5f;
    p.bFreePhase = true;
    p.gain = 0.3f;
    return p;
}

Patch SubKick() {
    Patch p;
    p.osc = {OscLayer{Wave::Sine, 1.0f}, OscLayer{}, OscLayer{}};
    // 24 semitones is two octaves, so the sine begins at four times its final frequency.
    p.pitchDrop = 24.0f;
    p.pitchDecay = 0.03f;
    p.amp = {0.001f, 0.35f, 0.0f, 0.08f};
    p.gain = 0.9f;
    return p;
}

Patch Snare() {
    Patch p;
    p.osc = {OscLayer{Wave::Triangle, 0.35f}, OscLayer{}, OscLayer{}};
    p.noise = 0.7f;
    p.filterMode = FilterMode::Band;
    p.cutoff = 1800.0f;
    p.resonance = 0.8f;
    p.pitchDrop = 7.0f;
    p.pitchDecay = 0.02f;
    p.amp = {0.002f, 0.16f, 0.0f, 0.1f};
    p.gain = 0.5f;
    return p;
}

Patch Hat() {
    Patch p;
    // No layer sounds here; the tone is filtered noise alone.
    p.osc = {OscLayer{}, OscLayer{}, OscLayer{}};
    p.noise = 1.0f;
    p.filterMode = FilterMode::High;
    p.cutoff = 7000.0f;
    p.resonance = 0.7f;
    p.amp = {0.001f, 0.045f, 0.0f, 0.03f};
    p.gain = 0.25f;
    return p;
}

Patch Shaker() {
    Patch p;
    p.osc = {OscLayer{}, OscLayer{}, OscLayer{}};
    p.noise = 1.0f;
    p.filterMode = FilterMode::Band;
    p.cutoff = 5500.0f;
    p.resonance = 0.9f;
    // The 12 ms attack, against 1 ms for the hat, softens the onset.
    p.amp = {0.012f, 0.06f, 0.0f, 0.05f};
    p.gain = 0.3f;
    return p;
}

Patch Tom() {
    Patch p;
    p.osc = {OscLayer{Wave::Sine, 1.0f}, OscLayer{Wave::Triangle, 0.2f, 7, 0}, OscLayer{}};
    p.noise = 0.05f;
    p.pitchDrop = 5.0f;
    p.pitchDecay = 0.08f;
    p.amp = {0.002f, 0.45f, 0.0f, 0.15f};
    p.gain = 0.55f;
    return p;
}

} // namespace datagen::synth::instruments
