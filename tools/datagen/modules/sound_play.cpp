// The play scene's sound table (rows 1 to 21, "Data\Sound\1 Shoot.wav" .. "Data\Sound\Score.wav"
// under the names the table gives, spaces included): the shots, launches, beams and bolts, the
// pickups, hits and deaths, the bomb, and the summary's counting tick.
//
// Every effect is short and has its own pitch and shape, made from the band's kind of patches:
// round attacks, filters that close after them, band-passed noise, a touch of the same water
// (a small room). The sounds heard many times a second (the shot, the hit) are the shortest and
// softest, with no bright edge to tire the ear. Levels follow the art direction: peaks between
// -6 and -3 dBFS. The counting tick is a seamless loop of four ticks: play loops it while the
// summary's figures count up.
#include "game/world/PlayTables.h"
#include "tools/datagen/core/Module.h"
#include "tools/datagen/synth/OneShot.h"
#include "tools/datagen/synth/Recipe.h"
#include "tools/datagen/synth/Rng.h"
#include "tools/datagen/synth/Wav.h"

namespace {

using namespace datagen::synth;

constexpr ReverbSettings kWater{0.45f, 0.6f, 0.008f, 4200.0f};
constexpr ReverbSettings kCavern{0.8f, 0.5f, 0.02f, 3000.0f};

// Band-passed noise: a puff, a hiss, a crackle, by its envelope.
Patch Noise(float cutoff, float q, Adsr amp, float sweepOctaves = 0.0f, Adsr sweep = {}) {
    return {.osc = NoOsc(),
            .noise = 1.0f,
            .filterMode = FilterMode::Band,
            .cutoff = cutoff,
            .resonance = q,
            .filterEnvOctaves = sweepOctaves,
            .filterEnv = sweep,
            .amp = amp};
}

// Low-passed noise: booms and rumbles.
Patch Rumble(float cutoff, Adsr amp, float sweepOctaves = 0.0f, Adsr sweep = {}) {
    return {.osc = NoOsc(),
            .noise = 1.0f,
            .cutoff = cutoff,
            .resonance = 0.8f,
            .filterEnvOctaves = sweepOctaves,
            .filterEnv = sweep,
            .amp = amp};
}

// A sine thump falling `drop` semitones into its note.
Patch Thump(float drop, float decay, Adsr amp) {
    return {.osc = Osc({Wave::Sine, 1.0f}, {Wave::Triangle, 0.2f, 12, 0}),
            .amp = amp,
            .pitchDrop = drop,
            .pitchDecay = decay};
}

// A struck bell or metal: phase modulation at a ratio, dying away.
Patch Struck(float ratio, float index, float decay, Adsr amp) {
    return {.osc = Osc({Wave::Sine, 1.0f}),
            .fmRatio = ratio,
            .fmIndex = index,
            .fmDecay = decay,
            .amp = amp};
}

// A bubble: a sine rising quickly into its note.
Patch Blip(float rise = -5.0f) {
    return {.osc = Osc({Wave::Sine, 1.0f}),
            .amp = {0.001f, 0.03f, 0.0f, 0.02f},
            .pitchDrop = rise,
            .pitchDecay = 0.012f};
}

std::vector<Strike> Bubbles(double from, int count, double spacing, double note, float velocity) {
    std::vector<Strike> out;
    Rng rng(SeedOf("bubbles", static_cast<std::uint64_t>(note * 10 + count)));
    for (int i = 0; i < count; ++i) {
        const double at = from + i * spacing + rng.Range(0, 0.02f);
        const double pitch = note + rng.Range(-2, 5) + i;
        out.push_back({.at = at, .patch = Blip(), .note = {pitch, velocity, 0.01}});
    }
    return out;
}

std::vector<Strike> Crackles(double from, int count, double spacing, float cutoff, float velocity) {
    std::vector<Strike> out;
    Rng rng(
        SeedOf("crackles", static_cast<std::uint64_t>(cutoff) + static_cast<std::uint64_t>(count)));
    for (int i = 0; i < count; ++i) {
        const double at = from + i * spacing + rng.Range(0, static_cast<float>(spacing * 0.6));
        const float c = cutoff * rng.Range(0.7f, 1.3f);
        out.push_back({.at = at,
                       .patch = Noise(c, 2.0f, {0.0005f, 0.02f, 0.0f, 0.015f}),
                       .note = {60, velocity * rng.Range(0.6f, 1.0f), 0.004}});
    }
    return out;
}

std::vector<Strike> Join(std::initializer_list<std::vector<Strike>> parts) {
    std::vector<Strike> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// 1: the plain shot of both sides, heard many times a second: a soft, short, falling blip
// with a puff of water.
EffectRecipe Shoot() {
    return {.name = "1 Shoot",
            .strikes = {{.patch = Thump(7, 0.022f, {0.001f, 0.05f, 0.0f, 0.03f}),
                         .note = {81, 0.9f, 0.02}},
                        {.patch = Noise(1800, 1.2f, {0.001f, 0.035f, 0.0f, 0.02f}, 1.2f,
                                        {0.001f, 0.04f, 0.0f, 0.02f}),
                         .note = {60, 0.45f, 0.01}}},
            .room = {.reverb = kWater, .wet = 0.08f, .tail = 0.05},
            .peak = 0.5f};
}

// 2: a missile leaving its tube: a thump, then a rising hiss and a faint whistle.
EffectRecipe Missile() {
    return {.name = "2 Missile",
            .strikes = {{.patch = Thump(12, 0.04f, {0.001f, 0.12f, 0.0f, 0.05f}),
                         .note = {40, 0.9f, 0.05}},
                        {.patch = Noise(650, 1.5f, {0.02f, 0.25f, 0.3f, 0.15f}, 2.3f,
                                        {0.12f, 0.3f, 0.2f, 0.1f}),
                         .note = {60, 0.75f, 0.28}},
                        {.at = 0.03,
                         .patch = {.osc = Osc({Wave::Triangle, 1.0f}),
                                   .amp = {0.03f, 0.2f, 0.2f, 0.1f},
                                   .pitchDrop = -5,
                                   .pitchDecay = 0.15f},
                         .note = {79, 0.22f, 0.2}}},
            .room = {.reverb = kWater, .wet = 0.15f, .tail = 0.2},
            .peak = 0.55f};
}

// 3: a laser beam: a bright zap falling into a humming, wavering tone.
EffectRecipe Laser() {
    return {
        .name = "3 Laser",
        .strikes = {{.patch = {.osc = Osc({Wave::Saw, 0.6f}, {Wave::Square, 0.4f, 0, 9}),
                               .cutoff = 2200,
                               .resonance = 2.5f,
                               .filterEnvOctaves = 1.5f,
                               .filterEnv = {0.001f, 0.15f, 0.3f, 0.1f},
                               .amp = {0.002f, 0.2f, 0.45f, 0.15f},
                               .pitchDrop = 12,
                               .pitchDecay = 0.07f,
                               .vibratoHz = 14,
                               .vibratoSemitones = 0.3f,
                               .vibratoDelay = 0.05f},
                     .note = {74, 0.6f, 0.3}},
                    {.patch = {.osc = Osc({Wave::Sine, 1.0f}), .amp = {0.005f, 0.3f, 0.4f, 0.15f}},
                     .note = {50, 0.45f, 0.3}}},
        .room = {.reverb = kWater, .wet = 0.12f, .tail = 0.15},
        .peak = 0.5f};
}

// 4: a lightning bolt let loose: a zap and a spray of crackles over a low rumble.
EffectRecipe Thunder() {
    return {.name = "4 Thunder",
            .strikes =
                Join({{{.patch = {.osc = Osc({Wave::Square, 1.0f}),
                                  .cutoff = 5000,
                                  .amp = {0.001f, 0.1f, 0.0f, 0.05f},
                                  .pitchDrop = 24,
                                  .pitchDecay = 0.05f},
                        .note = {86, 0.45f, 0.05}},
                       {.patch = Rumble(220, {0.01f, 0.35f, 0.0f, 0.2f}), .note = {60, 0.9f, 0.2}}},
                      Crackles(0.0, 7, 0.045, 3000, 0.9f)}),
            .room = {.reverb = kWater, .wet = 0.15f, .tail = 0.2},
            .peak = 0.6f};
}

// 5 (not played): the needle fortress locking: a metal clank and a spinning ring.
EffectRecipe Fortress() {
    return {.name = "5 Fortress",
            .strikes = {{.patch = Struck(1.41f, 3.0f, 0.08f, {0.001f, 0.3f, 0.0f, 0.2f}),
                         .note = {62, 0.8f, 0.05}},
                        {.at = 0.08,
                         .patch = Struck(2.0f, 1.0f, 0.2f, {0.01f, 0.25f, 0.0f, 0.15f}),
                         .note = {74, 0.5f, 0.1}}},
            .room = {.reverb = kWater, .wet = 0.15f, .tail = 0.2},
            .peak = 0.5f};
}

// 6: the landing fish bomb dropped: a plop and a chirp of bubbles.
EffectRecipe RayBomb() {
    return {.name = "6 Ray Bomb",
            .strikes = Join({{{.patch = Thump(-10, 0.03f, {0.001f, 0.07f, 0.0f, 0.03f}),
                               .note = {60, 0.9f, 0.03}}},
                             Bubbles(0.06, 4, 0.035, 76, 0.5f)}),
            .room = {.reverb = kWater, .wet = 0.15f, .tail = 0.15},
            .peak = 0.5f};
}

// 7 (not played): a low swish of moving water.
EffectRecipe RayMove() {
    return {.name = "7 Ray Move",
            .strikes = {{.patch = Noise(480, 1.3f, {0.08f, 0.2f, 0.0f, 0.1f}, 1.5f,
                                        {0.12f, 0.2f, 0.0f, 0.1f}),
                         .note = {60, 0.9f, 0.15}}},
            .room = {.reverb = kWater, .wet = 0.15f, .tail = 0.15},
            .peak = 0.5f};
}

// 8: a torpedo launched: a hollow thoonk, then its propeller whirring up.
EffectRecipe Launcher() {
    return {.name = "8 R-Launcher",
            .strikes = Join({{{.patch = Thump(7, 0.03f, {0.001f, 0.16f, 0.0f, 0.06f}),
                               .note = {45, 1.0f, 0.05}},
                              {.at = 0.04,
                               .patch = {.osc = Osc({Wave::Pulse, 1.0f, 0, 0, 0.3f}),
                                         .cutoff = 900,
                                         .amp = {0.05f, 0.3f, 0.5f, 0.15f},
                                         .pitchDrop = -5,
                                         .pitchDecay = 0.2f,
                                         .vibratoHz = 28,
                                         .vibratoSemitones = 0.7f,
                                         .vibratoDelay = 0.0f},
                               .note = {52, 0.35f, 0.3}}},
                             Bubbles(0.05, 3, 0.05, 70, 0.3f)}),
            .room = {.reverb = kWater, .wet = 0.15f, .tail = 0.2},
            .peak = 0.55f};
}

// 9: a marine sphere: two round, rising bloops.
EffectRecipe Sphere() {
    const Patch bloop{.osc = Osc({Wave::Sine, 1.0f}),
                      .fmRatio = 2.0f,
                      .fmIndex = 1.0f,
                      .fmDecay = 0.1f,
                      .amp = {0.005f, 0.22f, 0.0f, 0.1f},
                      .pitchDrop = -7,
                      .pitchDecay = 0.05f,
                      .vibratoHz = 8,
                      .vibratoSemitones = 0.5f,
                      .vibratoDelay = 0.05f};
    return {.name = "9 M-Sphere",
            .strikes = {{.patch = bloop, .note = {67, 0.9f, 0.12}},
                        {.at = 0.07, .patch = bloop, .note = {74, 0.5f, 0.1}}},
            .room = {.reverb = kWater, .wet = 0.2f, .tail = 0.2},
            .peak = 0.5f};
}

// 10: a pickup: three bright bell notes rising (C6 E6 G6).
EffectRecipe GetItem() {
    const Patch bell = Struck(3.5f, 1.2f, 0.2f, {0.001f, 0.25f, 0.0f, 0.2f});
    return {.name = "10 Get Item",
            .strikes = {{.patch = bell, .note = {84, 0.8f, 0.05}},
                        {.at = 0.06, .patch = bell, .note = {88, 0.8f, 0.05}},
                        {.at = 0.12, .patch = bell, .note = {91, 0.9f, 0.08}}},
            .room = {.reverb = kWater, .wet = 0.2f, .tail = 0.25},
            .peak = 0.55f};
}

// 11: a hit, heard with every shot that lands: a short muffled knock of metal.
EffectRecipe Damage() {
    return {.name = "11 Damage",
            .strikes = {{.patch = Thump(12, 0.02f, {0.001f, 0.06f, 0.0f, 0.03f}),
                         .note = {47, 1.0f, 0.02}},
                        {.patch = Struck(1.73f, 1.5f, 0.025f, {0.0005f, 0.05f, 0.0f, 0.03f}),
                         .note = {64, 0.4f, 0.01}},
                        {.patch = Noise(1100, 1.0f, {0.0005f, 0.04f, 0.0f, 0.02f}),
                         .note = {60, 0.55f, 0.01}}},
            .room = {.reverb = kWater, .wet = 0.08f, .tail = 0.05},
            .peak = 0.5f};
}

// A deep underwater blast: low noise opening and closing, a falling sub, bubbles after.
std::vector<Strike> Blast(double at, float size) {
    return Join({{{.at = at,
                   .patch = Rumble(380, {0.002f, 0.3f * size + 0.1f, 0.0f, 0.25f * size}, 2.5f,
                                   {0.001f, 0.25f * size, 0.0f, 0.2f}),
                   .note = {60, 1.0f, 0.1}},
                  {.at = at,
                   .patch = Thump(10, 0.08f * size, {0.001f, 0.3f * size, 0.0f, 0.2f}),
                   .note = {38, 0.9f, 0.05}}},
                 Bubbles(at + 0.15, 4, 0.06, 70, 0.22f)});
}

// 12: the submarine destroyed: two blasts and a long falling groan of its hull.
EffectRecipe Die() {
    return {.name = "12 Die",
            .strikes = Join({Blast(0.0, 1.4f),
                             Blast(0.35, 1.1f),
                             {{.patch = {.osc = Osc({Wave::Saw, 1.0f}),
                                         .cutoff = 1200,
                                         .resonance = 1.2f,
                                         .amp = {0.01f, 0.8f, 0.3f, 0.35f},
                                         .pitchDrop = 24,
                                         .pitchDecay = 0.45f},
                               .note = {45, 0.4f, 0.6}}}}),
            .room = {.reverb = kCavern, .wet = 0.25f, .tail = 0.5},
            .peak = 0.7f};
}

// 13: the bomb: a huge whoomph and a rising surge of electricity, crackling.
EffectRecipe UseBomb() {
    return {.name = "13 Use Bomb",
            .strikes = Join({{{.patch = Noise(260, 1.0f, {0.05f, 0.5f, 0.2f, 0.35f}, 3.0f,
                                              {0.15f, 0.5f, 0.0f, 0.3f}),
                               .note = {60, 1.0f, 0.4}},
                              {.patch = {.osc = Osc({Wave::Saw, 0.6f}, {Wave::Square, 0.4f, 0, 12}),
                                         .cutoff = 1800,
                                         .resonance = 2.0f,
                                         .amp = {0.1f, 0.55f, 0.3f, 0.35f},
                                         .pitchDrop = -12,
                                         .pitchDecay = 0.3f,
                                         .vibratoHz = 12,
                                         .vibratoSemitones = 0.4f,
                                         .vibratoDelay = 0.1f},
                               .note = {60, 0.45f, 0.5}}},
                             Crackles(0.05, 12, 0.06, 3200, 0.8f)}),
            .room = {.reverb = kCavern, .wet = 0.25f, .tail = 0.45},
            .peak = 0.7f};
}

// 14 (not played): a rising sweep.
EffectRecipe SpeedUp() {
    return {.name = "14 Speed Up",
            .strikes = {{.patch = {.osc = Osc({Wave::Triangle, 1.0f}),
                                   .amp = {0.01f, 0.3f, 0.0f, 0.15f},
                                   .pitchDrop = -24,
                                   .pitchDecay = 0.15f},
                         .note = {84, 0.6f, 0.25}},
                        {.patch = Noise(1200, 1.5f, {0.05f, 0.2f, 0.0f, 0.1f}, 2.0f,
                                        {0.25f, 0.1f, 0.0f, 0.1f}),
                         .note = {60, 0.5f, 0.2}}},
            .room = {.reverb = kWater, .wet = 0.15f, .tail = 0.2},
            .peak = 0.5f};
}

// 15: repaired: a warm arpeggio rising (C5 E5 G5 C6) into a soft chord.
EffectRecipe LifeUp() {
    const Patch keys{.osc = Osc({Wave::Triangle, 0.7f}, {Wave::Sine, 0.4f, 12, 0}),
                     .cutoff = 3500,
                     .amp = {0.005f, 0.35f, 0.0f, 0.25f}};
    return {.name = "15 Life Up",
            .strikes = {{.patch = keys, .note = {72, 0.7f, 0.06}},
                        {.at = 0.07, .patch = keys, .note = {76, 0.7f, 0.06}},
                        {.at = 0.14, .patch = keys, .note = {79, 0.75f, 0.06}},
                        {.at = 0.21, .patch = keys, .note = {84, 0.85f, 0.25}},
                        {.at = 0.21, .patch = keys, .note = {76, 0.4f, 0.25}}},
            .room = {.reverb = kWater, .wet = 0.2f, .tail = 0.3},
            .peak = 0.55f};
}

// 16: lightning strikes its target: a sharp snap and a hiss of sparks.
EffectRecipe ThunderJump() {
    return {.name = "16 Thunder Jump",
            .strikes = Join({{{.patch = {.osc = Osc({Wave::Saw, 1.0f}),
                                         .cutoff = 4000,
                                         .amp = {0.0005f, 0.06f, 0.0f, 0.04f},
                                         .pitchDrop = 30,
                                         .pitchDecay = 0.025f},
                               .note = {80, 0.5f, 0.04}},
                              {.patch = Noise(3800, 2.5f, {0.0005f, 0.12f, 0.0f, 0.08f}),
                               .note = {60, 0.8f, 0.03}}},
                             Crackles(0.02, 4, 0.035, 2600, 0.8f)}),
            .room = {.reverb = kWater, .wet = 0.12f, .tail = 0.15},
            .peak = 0.55f};
}

// 17 (not played): a bomb picked up: a low bell pair.
EffectRecipe GetBomb() {
    const Patch bell = Struck(2.5f, 1.5f, 0.2f, {0.001f, 0.3f, 0.0f, 0.2f});
    return {.name = "17 Get Bomb",
            .strikes = {{.patch = bell, .note = {72, 0.8f, 0.05}},
                        {.at = 0.08, .patch = bell, .note = {79, 0.9f, 0.1}}},
            .room = {.reverb = kWater, .wet = 0.2f, .tail = 0.25},
            .peak = 0.5f};
}

// 18 (not played): a power chord swelling up.
EffectRecipe SuperWeapon() {
    const Patch brass{.osc = Osc({Wave::Saw, 0.7f}, {Wave::Saw, 0.5f, 0, 8}),
                      .cutoff = 900,
                      .filterEnvOctaves = 2.0f,
                      .filterEnv = {0.2f, 0.3f, 0.4f, 0.2f},
                      .amp = {0.08f, 0.3f, 0.7f, 0.25f}};
    return {.name = "18 Super Weapon",
            .strikes = {{.patch = brass, .note = {60, 0.6f, 0.5}},
                        {.patch = brass, .note = {67, 0.5f, 0.5}},
                        {.patch = brass, .note = {72, 0.45f, 0.5}}},
            .room = {.reverb = kWater, .wet = 0.2f, .tail = 0.3},
            .peak = 0.55f};
}

// 19 (file 21): an enemy destroyed: one blast and its bubbles.
EffectRecipe EnemyDie() {
    return {.name = "21 Enemy Die",
            .strikes = Blast(0.0, 1.0f),
            .room = {.reverb = kWater, .wet = 0.2f, .tail = 0.3},
            .peak = 0.6f};
}

// 20 (file 19): a boss destroyed: blast after blast, a long rumble and a groan of steel.
EffectRecipe BossDie() {
    return {.name = "19 Bossdie",
            .strikes =
                Join({Blast(0.0, 1.5f),
                      Blast(0.28, 1.2f),
                      Blast(0.62, 1.6f),
                      {{.patch = Rumble(160, {0.05f, 1.2f, 0.0f, 0.7f}), .note = {60, 0.8f, 0.9}},
                       {.at = 0.2,
                        .patch = {.osc = Osc({Wave::Saw, 1.0f}),
                                  .cutoff = 600,
                                  .resonance = 1.5f,
                                  .amp = {0.05f, 1.0f, 0.3f, 0.5f},
                                  .pitchDrop = 12,
                                  .pitchDecay = 0.9f},
                        .note = {33, 0.5f, 1.0}}},
                      Bubbles(0.9, 8, 0.08, 66, 0.25f)}),
            .room = {.reverb = kCavern, .wet = 0.3f, .tail = 0.7},
            .peak = 0.72f};
}

// 21: the summary's counting: four light ticks making a seamless 0.3 s loop.
constexpr double kScoreLoop = 0.3;

datagen::Bytes Score() {
    const Patch tick = Struck(2.0f, 0.6f, 0.02f, {0.0005f, 0.03f, 0.0f, 0.02f});
    EffectRecipe r{.name = "Score",
                   .strikes = {{.patch = tick, .note = {88, 0.9f, 0.005}},
                               {.at = 0.075, .patch = tick, .note = {83, 0.6f, 0.005}},
                               {.at = 0.15, .patch = tick, .note = {88, 0.8f, 0.005}},
                               {.at = 0.225, .patch = tick, .note = {83, 0.6f, 0.005}}},
                   .peak = 0.5f};
    std::vector<float> samples = EffectSamples(r);
    // Exactly one loop long: what rings past the end sounds again at the start.
    const auto loop = static_cast<std::size_t>(kScoreLoop * r.sampleRate);
    std::vector<float> out(loop, 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) out[i % loop] += samples[i];
    Pcm16 pcm;
    pcm.sampleRate = static_cast<std::uint32_t>(r.sampleRate);
    pcm.channels = 1;
    pcm.samples = ToPcm16(out, SeedOf("Score", 0xd1));
    return EncodeWav(pcm);
}

} // namespace

DATAGEN_MODULE(sound_play) {
    using datagen::FileKind;
    using Maker = EffectRecipe (*)();
    const Maker makers[kSoundRowCount] = {
        nullptr,      &Shoot,   &Missile,     &Laser,    &Thunder, &Fortress, &RayBomb, &RayMove,
        &Launcher,    &Sphere,  &GetItem,     &Damage,   &Die,     &UseBomb,  &SpeedUp, &LifeUp,
        &ThunderJump, &GetBomb, &SuperWeapon, &EnemyDie, &BossDie, nullptr};
    for (int row = 1; row < kSoundRowCount; ++row) {
        if (row == SND_SCORE) {
            manifest.AddFile(kPlaySoundFiles[row], FileKind::Sound, &Score);
            continue;
        }
        manifest.AddFile(kPlaySoundFiles[row], FileKind::Sound,
                         [make = makers[row]] { return EffectWav(make()); });
    }
}
