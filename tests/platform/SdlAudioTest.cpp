// SDL2_mixer audio with SDL's dummy output (the tests' environment selects it).
#include "platform/sdl/SdlAudio.h"
#include "platform/headless/HeadlessDevices.h"
#include "tests/support/Wav.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using namespace plat;

// Takes the base interface, so it loads clips from SdlAudio and HeadlessAudio alike.
std::unique_ptr<SoundClip> Load(AudioOutput& out, const std::string& bytes) {
    return out.LoadWav(bytes.data(), bytes.size());
}

// Waits (boundedly) until the clip has stopped sounding.
bool StopsWithin(SdlAudio& audio, const SoundClip& clip, std::chrono::seconds limit) {
    // The limit only bounds a failing run; a clip that ends in time returns at the next poll,
    // about 2 ms later. The steady clock keeps changes of the system time out of it.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (audio.IsPlaying(clip)) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

TEST(SdlAudio, LoadsWithoutADeviceAndPlaysOnceOneOpens) {
    SdlAudio audio;
    auto clip = Load(audio, test::MakeWav(250));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->LengthMs(), 250u);
    audio.Play(*clip, true); // no device: silent and harmless
    EXPECT_FALSE(audio.IsPlaying(*clip));
    audio.Stop(*clip);

    // What comes before needs no device, so it is checked even where the rest is skipped.
    if (!audio.Open()) GTEST_SKIP() << "no audio output, not even SDL's dummy one";
    EXPECT_EQ(audio.ChannelCount(), SdlAudio::kChannels);
    audio.Play(*clip, true);
    EXPECT_TRUE(audio.IsPlaying(*clip));
    audio.Stop(*clip);
    EXPECT_FALSE(audio.IsPlaying(*clip));
    audio.Close();
    // After Close the output is back to its first state: Play is accepted and stays silent.
    audio.Play(*clip, false);
    EXPECT_FALSE(audio.IsPlaying(*clip));
}

TEST(SdlAudio, DamagedFilesDoNotLoad) {
    SdlAudio audio;
    std::string wav = test::MakeWav(100);
    // In turn: a RIFF header with no chunks behind it, a file cut off inside its header, zeros
    // without any signature, and no data at all.
    EXPECT_EQ(Load(audio, "RIFF1234WAVE"), nullptr);
    EXPECT_EQ(Load(audio, wav.substr(0, 30)), nullptr);
    EXPECT_EQ(Load(audio, std::string(200, '\0')), nullptr);
    EXPECT_EQ(audio.LoadWav(nullptr, 0), nullptr);
}

class OpenSdlAudio : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the tests below can rely on an
        // open device.
        if (!audio.Open()) GTEST_SKIP() << "no audio output, not even SDL's dummy one";
    }
    // A fixture member outlives the locals of a test body, so the clips are destroyed while their
    // output still exists.
    SdlAudio audio;
};

TEST_F(OpenSdlAudio, OnceStopsByItselfAndLoopGoesOn) {
    auto shortClip = Load(audio, test::MakeWav(20));
    auto loop = Load(audio, test::MakeWav(20));
    audio.Play(*shortClip, false);
    audio.Play(*loop, true);
    EXPECT_TRUE(audio.IsPlaying(*shortClip));
    EXPECT_TRUE(StopsWithin(audio, *shortClip, std::chrono::seconds(10)));
    EXPECT_TRUE(audio.IsPlaying(*loop)); // many times its length later
    audio.Stop(*loop);
    EXPECT_FALSE(audio.IsPlaying(*loop));
}

TEST_F(OpenSdlAudio, InstancesOverlapBeyondTheFirstChannelsAndStopTogether) {
    auto clip = Load(audio, test::MakeWav(100));
    auto other = Load(audio, test::MakeWav(100));
    audio.Play(*other, true);
    // Looping keeps the instances from ending before they are counted: 100 of this clip and one of
    // the other make 101, each on a channel of its own.
    for (int i = 0; i < 100; ++i) audio.Play(*clip, true);
    EXPECT_GE(audio.ChannelCount(), 101);
    EXPECT_EQ(audio.PlayingChannels(), 101);
    audio.Stop(*clip); // every instance of this clip, and only those
    EXPECT_FALSE(audio.IsPlaying(*clip));
    EXPECT_TRUE(audio.IsPlaying(*other));
    EXPECT_EQ(audio.PlayingChannels(), 1);
}

TEST_F(OpenSdlAudio, DestroyingAClipSilencesIt) {
    auto clip = Load(audio, test::MakeWav(100));
    audio.Play(*clip, true);
    audio.Play(*clip, true);
    EXPECT_EQ(audio.PlayingChannels(), 2);
    // The samples go away with the clip, so both channels playing them have to stop first.
    clip.reset();
    EXPECT_EQ(audio.PlayingChannels(), 0);
}

// A sound of one sample a second lasts long on few bytes: made for a 44.1 kHz device it would
// need gigabytes. It loads, and stays silent instead.
TEST_F(OpenSdlAudio, ASoundTooSlowToConvertStaysSilent) {
    // 30 minutes at one sample a second are just 1800 samples. Loading keeps them as they are, so
    // the length is right, and only playing would need the conversion.
    auto slow = Load(audio, test::MakeWav(30 * 60 * 1000, 1));
    ASSERT_NE(slow, nullptr);
    EXPECT_EQ(slow->LengthMs(), 30u * 60 * 1000);
    audio.Play(*slow, true);
    EXPECT_FALSE(audio.IsPlaying(*slow));
    EXPECT_EQ(audio.PlayingChannels(), 0);
}

TEST_F(OpenSdlAudio, ClipsOfAnotherOutputAreIgnored) {
    // This output's clock stands at 0, so a clip started on it would still be sounding at the last
    // check, which shows that Play on the other output did not start it here either.
    HeadlessAudio silent([] { return 0u; });
    ASSERT_TRUE(silent.Open());
    auto foreign = Load(silent, test::MakeWav(100));
    ASSERT_NE(foreign, nullptr);
    audio.Play(*foreign, true);
    EXPECT_FALSE(audio.IsPlaying(*foreign));
    EXPECT_EQ(audio.PlayingChannels(), 0);
    EXPECT_FALSE(silent.IsPlaying(*foreign));
}

} // namespace
