/*
 * Plays a recipe into a OneShot and returns the result as samples or as a WAV.
 */
#include "tools/datagen/synth/Recipe.h"

#include "tools/datagen/synth/OneShot.h"

namespace datagen::synth {

namespace {

OneShot Play(const EffectRecipe& r) {
    OneShot s(r.name, r.sampleRate);
    for (const Strike& strike : r.strikes) s.Add(strike.at, strike.patch, strike.note);
    // Room() only affects what is already rendered, so it follows the strikes; a wet level of zero
    // skips the tail too.
    if (r.room.wet > 0.0f) s.Room(r.room.reverb, r.room.wet, r.room.tail);
    return s;
}

} // namespace

std::vector<float> EffectSamples(const EffectRecipe& recipe) {
    return Play(recipe).Finish(recipe.peak);
}

Bytes EffectWav(const EffectRecipe& recipe) {
    return Play(recipe).Wav(recipe.peak);
}

} // namespace datagen::synth
