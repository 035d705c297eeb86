/*
 * Renders a short song and a single effect and checks the finished samples. The loop must have its
 * exact length, join its end to its start, meet its loudness target under a peak ceiling, and come
 * out identical on a second run. The effect is built by adding notes, then a room, and finishing
 * to a given peak. Both are also encoded as WAV and decoded again to check channels and rate.
 */
#include "tools/datagen/synth/Song.h"
#include "tools/datagen/synth/Band.h"
#include "tools/datagen/synth/OneShot.h"
#include "tools/datagen/synth/Wav.h"

#include <gtest/gtest.h>

#include <cmath>

namespace datagen::synth {
namespace {

// A two-bar loop whose last note rings past the end, through echo and reverb.
Song ShortSong() {
    // Two bars at 120 beats a minute last 4 seconds. The line fills the eight beats exactly, with
    // the last note at 7.5, so its whole release of 0.6 s falls past the end and has to be carried
    // round to the start.
    Song s;
    s.name = "test";
    s.bpm = 120.0;
    s.bars = 2;
    s.sampleRate = 22050.0;
    Track t;
    t.name = "t";
    t.patch.osc = {OscLayer{Wave::Triangle, 1.0f}, OscLayer{}, OscLayer{}};
    t.patch.amp = {0.01f, 0.2f, 0.8f, 0.6f};
    t.reverb = 0.5f;
    t.delay = 0.4f;
    double beat = 0;
    t.notes = Line("C4:1 E4:1 G4:1 r:4.5 C5:0.5", beat);
    s.tracks = {t};
    return s;
}

TEST(Song, TheLoopIsExactlyItsBarsLongAndRingsOnAcrossTheSeam) {
    const Song song = ShortSong();
    const Stereo loop = RenderLoop(song);
    ASSERT_EQ(loop.Frames(), std::size_t(4.0 * song.sampleRate));
    // The last note starts 0.25 s before the end: its release is heard at the start.
    float startLevel = 0;
    for (std::size_t i = 0; i < 200; ++i)
        startLevel = std::max(startLevel, std::fabs(loop.left[i]));
    EXPECT_GT(startLevel, 0.01f);
    // Seamless: the step from the last sample to the first is like any other step.
    float largest = 0;
    // The largest step within the left channel is the limit for the seam of both channels. A
    // greater jump there would be heard as a click at each repeat.
    for (std::size_t i = 1; i < loop.Frames(); ++i)
        largest = std::max(largest, std::fabs(loop.left[i] - loop.left[i - 1]));
    EXPECT_LE(std::fabs(loop.left.front() - loop.left.back()), largest);
    EXPECT_LE(std::fabs(loop.right.front() - loop.right.back()), largest);
}

TEST(Song, MasteringReachesTheLoudnessAndNeverThePeakCeiling) {
    Song song = ShortSong();
    // The first number is the RMS level to reach, the second the highest peak allowed. When they
    // conflict the ceiling wins, so the RMS need only pass 0.2 here, not reach 0.3.
    song.master = {0.3f, 0.5f}; // far louder than music is made, to force the ceiling
    const Stereo loop = RenderLoop(song);
    EXPECT_LE(Peak(loop), 0.5f);
    EXPECT_GT(Peak(loop), 0.45f);
    EXPECT_GT(Rms(loop), 0.2f);

    // With the ceiling far above the music, the level itself must be met closely.
    song.master = {0.05f, 0.89f};
    const Stereo soft = RenderLoop(song);
    EXPECT_NEAR(Rms(soft), 0.05f, 0.002f);
    // The mean of the samples shows whether the wave is centred on zero.
    double dc = 0;
    for (float v : soft.left) dc += v;
    EXPECT_NEAR(dc / static_cast<double>(soft.Frames()), 0.0, 1e-3);
}

TEST(Song, RendersTheSameSamplesEveryTime) {
    const Stereo a = RenderLoop(ShortSong());
    const Stereo b = RenderLoop(ShortSong());
    // The samples are compared exactly, without a tolerance.
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.right, b.right);
}

TEST(Song, MusicWavIsStereoAtTheSongsRate) {
    const auto pcm = DecodeWav(MusicWav(ShortSong()));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->channels, 2);
    EXPECT_EQ(pcm->sampleRate, 22050u);
    EXPECT_EQ(pcm->Frames(), 88200u);
}

TEST(OneShot, IsLevelledToItsPeakAndEndsOnSilence) {
    OneShot s("blip");
    Patch p;
    p.osc = {OscLayer{Wave::Sine, 1.0f}, OscLayer{}, OscLayer{}};
    p.amp = {0.002f, 0.05f, 0.0f, 0.02f};
    // The notes start at 0 and 0.05 s and overlap the room's tail. The peak of the sum is set only
    // in Finish, so the added velocities decide the balance, not the final level.
    s.Add(0.0, p, {72.0, 1.0f, 0.04});
    s.Add(0.05, p, {76.0, 0.5f, 0.04});
    s.Room({0.3f, 0.7f, 0.004f, 5000.0f}, 0.1f, 0.05);
    const std::vector<float> x = s.Finish(0.25f);
    float peak = 0;
    for (float v : x) peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 0.25f, 1e-6);
    EXPECT_EQ(x.back(), 0.0f);
    EXPECT_LT(x.size(), std::size_t(0.3 * kEffectRate));
    const auto pcm = DecodeWav(s.Wav(0.25f));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->channels, 1);
    EXPECT_EQ(pcm->sampleRate, 22050u);
}

} // namespace
} // namespace datagen::synth
