/*
 * Tests the parts of a synthesizer voice by themselves and then the note they make together.
 * Oscillator, envelope and filter are stepped one sample at a time, while RenderNote returns a
 * whole note from a patch. Pitch is judged from zero crossings in the samples, level from their
 * peak. The envelope test runs at 1000 samples a second so that its steps can be counted in
 * milliseconds.
 */
#include "tools/datagen/synth/Voice.h"
#include "tools/datagen/synth/Envelope.h"
#include "tools/datagen/synth/Filter.h"
#include "tools/datagen/synth/Oscillator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace datagen::synth {
namespace {

constexpr double kRate = 44100.0;

// Frequency from the rising zero crossings over a steady stretch.
double MeasuredHz(const std::vector<float>& x, std::size_t from, std::size_t to) {
    std::size_t first = 0, last = 0, count = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if (x[i - 1] < 0 && x[i] >= 0) {
            if (!count) first = i;
            last = i;
            ++count;
        }
    // A number of crossings spans one period fewer: 11 crossings over 1000 samples give 10 * 44100
    // / 1000 = 441 Hz. With fewer than two there is no period to measure, and 0 also avoids a
    // division by zero.
    return count > 1 ? static_cast<double>(count - 1) * kRate / static_cast<double>(last - first)
                     : 0.0;
}

TEST(Oscillator, EveryWaveHasThePitchAskedForAndStaysInRange) {
    for (Wave w : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square, Wave::Pulse}) {
        Oscillator osc(w, kRate);
        osc.SetPulseWidth(0.3f);
        std::vector<float> x(44100);
        double sum = 0;
        // The frequency is passed for each sample. One second at 440 Hz holds 440 periods, enough
        // for the mean to show an off-centre wave.
        for (float& v : x) {
            v = osc.Next(440.0);
            sum += v;
        }
        EXPECT_NEAR(MeasuredHz(x, 0, x.size()), 440.0, 1.0) << int(w);
        EXPECT_NEAR(sum / static_cast<double>(x.size()), 0.0, 0.01) << "centred " << int(w);
        for (float v : x)
            ASSERT_LE(std::fabs(v), 1.5f) << int(w); // a centred narrow pulse reaches 1.4
    }
    EXPECT_NEAR(NoteHz(69), 440.0, 1e-9);
    EXPECT_NEAR(NoteHz(57), 220.0, 1e-9);
    // The phase counts in cycles and only its fraction matters: 1.75 is the same as 0.75, the
    // lowest point.
    EXPECT_NEAR(SineOfPhase(0.25), 1.0, 1e-6);
    EXPECT_NEAR(SineOfPhase(1.75), -1.0, 1e-6);
}

TEST(Envelope, RisesHoldsAndReleasesToExactlyZero) {
    // At this rate the attack takes 10 samples, the decay 50 and the release 100. The sustain is a
    // level, 0.5, not a time.
    Envelope env({0.01f, 0.05f, 0.5f, 0.1f}, 1000.0);
    float level = 0;
    for (int i = 0; i < 10; ++i) level = env.Next();
    EXPECT_NEAR(level, 1.0f, 1e-4);
    for (int i = 0; i < 500; ++i) level = env.Next();
    EXPECT_NEAR(level, 0.5f, 1e-3);
    env.NoteOff();
    float previous = level;
    int steps = 0;
    // The limit of 1000 steps makes a release that never finishes fail the test instead of hanging
    // it.
    while (!env.Done() && steps < 1000) {
        level = env.Next();
        EXPECT_LE(level, previous);
        previous = level;
        ++steps;
    }
    EXPECT_TRUE(env.Done());
    EXPECT_EQ(level, 0.0f);
    EXPECT_NEAR(steps, 100, 2); // the release time
}

TEST(Filter, LowPassKeepsTheLowsAndCutsTheHighs) {
    // Each call uses a new filter, so no state is carried over. Only the second half of the 0.2 s
    // counts towards the peak, after the filter has settled from its start.
    auto gain = [](FilterMode mode, double hz) {
        Svf f(kRate);
        f.Set(1000.0, 0.707);
        Oscillator osc(Wave::Sine, kRate);
        double peak = 0;
        for (int i = 0; i < 8820; ++i) {
            const float y = f.Process(osc.Next(hz), mode);
            if (i > 4410) peak = std::max(peak, double(std::fabs(y)));
        }
        return peak;
    };
    EXPECT_NEAR(gain(FilterMode::Low, 100), 1.0, 0.05);
    // 8000 Hz lies three octaves above the cutoff of 1000, where a second-order slope leaves about
    // 1/64, or 0.016.
    EXPECT_LT(gain(FilterMode::Low, 8000), 0.03);
    EXPECT_LT(gain(FilterMode::High, 100), 0.03);
    EXPECT_NEAR(gain(FilterMode::High, 8000), 1.0, 0.05);
}

TEST(Voice, ANoteSoundsAtItsPitchAndEndsInSilence) {
    Patch p;
    p.osc = {OscLayer{Wave::Sine, 1.0f}, OscLayer{}, OscLayer{}};
    p.amp = {0.01f, 0.1f, 1.0f, 0.05f};
    const std::vector<float> x = RenderNote(p, {69.0, 1.0f, 0.3}, kRate, 1);
    EXPECT_EQ(x.size(), std::size_t((0.3 + ReleaseSeconds(p)) * kRate) + 1);
    // The stretch begins after the attack of 441 samples and ends before the note is let go at
    // sample 13230, so the level is steady.
    EXPECT_NEAR(MeasuredHz(x, 2000, 12000), 440.0, 1.0);
    float peak = 0;
    for (float v : x) peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 1.0f, 0.02f);
    EXPECT_EQ(x.back(), 0.0f);
    // Silence is reached a little before the end, not just forced on the last sample.
    EXPECT_EQ(x[x.size() - 10], 0.0f);

    // The same seed makes the same noise; another seed other noise.
    Patch noisy = p;
    // The noise depends on the last argument alone here, as patch and note are the same in the
    // three cases.
    noisy.noise = 0.5f;
    EXPECT_EQ(RenderNote(noisy, {60.0, 1.0f, 0.05}, kRate, 3),
              RenderNote(noisy, {60.0, 1.0f, 0.05}, kRate, 3));
    EXPECT_NE(RenderNote(noisy, {60.0, 1.0f, 0.05}, kRate, 3),
              RenderNote(noisy, {60.0, 1.0f, 0.05}, kRate, 4));
}

TEST(Voice, APitchDropFallsToTheNote) {
    Patch p;
    p.osc = {OscLayer{Wave::Sine, 1.0f}, OscLayer{}, OscLayer{}};
    p.pitchDrop = 12.0f;
    p.pitchDecay = 0.01f;
    p.amp = {0.001f, 1.0f, 1.0f, 0.01f};
    const std::vector<float> x = RenderNote(p, {57.0, 1.0f, 0.5}, kRate, 1);
    // The drop of 12 semitones starts the note an octave up, near 440 Hz. The first 300 samples,
    // about 7 ms, must still be well above 220, and from sample 8000, about 0.18 s in, the fall
    // must be over.
    EXPECT_GT(MeasuredHz(x, 0, 300), 300.0);
    EXPECT_NEAR(MeasuredHz(x, 8000, 20000), 220.0, 1.0);
}

} // namespace
} // namespace datagen::synth
