// Sounds under the headless back end, whose silent output keeps time with the virtual clock.
#include "engine/audio/Sound.h"
#include "engine/audio/SoundDevice.h"
#include "tests/support/Headless.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Wav.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// Gives each test its own scratch folder with a 100 ms and a 2000 ms sound, and a freshly
// installed headless back end. Tests move the clock themselves, so every playing or finished check
// is exact and nothing waits in real time.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Enter();
        dir.Write("Data/Sound/Shot.wav", test::MakeWav(100));
        dir.Write("Data/Music/Theme.wav", test::MakeWav(2000));
    }
    // The device is shared by the free functions rather than owned by the fixture, so it is closed
    // here to keep one test's device out of the next.
    void TearDown() override { ShutdownSoundDevice(); }
    // Sets the clock to an absolute time in milliseconds; it does not add to the current one.
    void At(uint32_t ms) { sys.SetTicks(ms); }

    test::ScratchDir dir{"sound"};
    plat::HeadlessBackend& sys = test::InstallHeadless();
};

TEST_F(SoundTest, PlaysOnceOrLoopsUntilStopped) {
    ASSERT_EQ(InitSoundDevice(), 1);
    Sound shot, theme;
    ASSERT_EQ(shot.Load("Data/Sound/Shot.wav"), 1);
    ASSERT_EQ(theme.Load("Data/Music/Theme.wav"), 1);
    At(1000);
    shot.Play(0);
    theme.Play(1);
    // Started at 1000 with a length of 100 ms, the shot still counts as playing at 1099 and is
    // over at exactly 1100.
    At(1099);
    EXPECT_EQ(shot.IsPlaying(), 1);
    At(1100);
    EXPECT_EQ(shot.IsPlaying(), 0); // once: over after its own length
    At(60000);
    EXPECT_EQ(theme.IsPlaying(), 1); // looped: long past its length
    theme.Stop();
    EXPECT_EQ(theme.IsPlaying(), 0);
}

TEST_F(SoundTest, PlaysOverlapAndStopSilencesEveryOne) {
    ASSERT_EQ(InitSoundDevice(), 1);
    Sound shot, other;
    shot.Load("Data/Sound/Shot.wav");
    other.Load("Data/Sound/Shot.wav");
    At(0);
    shot.Play(0);
    // The two instances cover 0 to 100 and 60 to 160. At 150 only the second still sounds, which
    // is enough for the sound to count as playing; at 160 neither does.
    At(60);
    shot.Play(0); // a second instance, over the first
    other.Play(1);
    At(150);
    EXPECT_EQ(shot.IsPlaying(), 1);
    At(160);
    EXPECT_EQ(shot.IsPlaying(), 0);

    shot.Play(0);
    shot.Play(1);
    shot.Stop(); // both instances of this sound, not the other sound
    EXPECT_EQ(shot.IsPlaying(), 0);
    EXPECT_EQ(other.IsPlaying(), 1);
    // The output records each start, including plays since finished or stopped: four of shot and
    // one of other.
    EXPECT_EQ(sys.Audio().Plays().size(), 5u);
}

TEST_F(SoundTest, LoadsWithoutADeviceAndStaysSilent) {
    sys.Audio().SetDeviceAvailable(false);
    // Here 0 means that no device could be opened. Loading must still succeed, and Play must do
    // nothing.
    EXPECT_EQ(InitSoundDevice(), 0);
    EXPECT_EQ(IsSoundDeviceReady(), 0);
    Sound theme;
    EXPECT_EQ(theme.Load("Data/Music/Theme.wav"), 1); // the play scene would stop without it
    EXPECT_EQ(theme.m_bLoaded, 1);
    theme.Play(1);
    EXPECT_EQ(theme.IsPlaying(), 0);
    theme.Stop();
    EXPECT_TRUE(sys.Audio().Plays().empty());
    EXPECT_EQ(ShutdownSoundDevice(), 0);
    EXPECT_EQ(theme.m_bLoaded, 1); // nothing was shut down
}

TEST_F(SoundTest, SoundLoadedBeforeTheDeviceOpensPlaysAfter) {
    Sound shot;
    ASSERT_EQ(shot.Load("Data/Sound/Shot.wav"), 1);
    shot.Play(0);
    // A play asked for before the device is open does not reach the output.
    EXPECT_TRUE(sys.Audio().Plays().empty());
    ASSERT_EQ(InitSoundDevice(), 1);
    // A second call also returns 0, so that result alone does not tell a missing device from one
    // already open; IsSoundDeviceReady does.
    EXPECT_EQ(InitSoundDevice(), 0); // already ready
    shot.Play(0);
    EXPECT_EQ(shot.IsPlaying(), 1);
}

TEST_F(SoundTest, FilesThatDoNotLoad) {
    // The log does not create its folder, so without this line the messages checked below would be
    // lost.
    std::filesystem::create_directory("Log");
    ASSERT_EQ(InitSoundDevice(), 1);
    // Has the RIFF and WAVE marks at the right offsets but no usable chunks after them, so looking
    // at the marks alone would not reject it.
    dir.Write("Data/Sound/Broken.wav", "RIFF....WAVEjunk");
    Sound s;
    EXPECT_EQ(s.Load("Data/Sound/Missing.wav"), 0);
    EXPECT_EQ(s.m_bLoaded, 0);
    EXPECT_EQ(s.Load("Data/Sound/Broken.wav"), 0);
    EXPECT_EQ(s.Load(""), 0);
    s.Play(1); // silent and harmless
    EXPECT_EQ(s.IsPlaying(), 0);
    s.Stop();
    EXPECT_TRUE(sys.Audio().Plays().empty());
    std::string log;
    // Log files are named after the date, and the clock is not fixed here, so all files in the
    // folder are read instead of one known name.
    for (const auto& f : std::filesystem::directory_iterator("Log"))
        log += dir.Read("Log/" + f.path().filename().string());
    EXPECT_NE(log.find("cannot open \"Data/Sound/Missing.wav\""), std::string::npos);
    EXPECT_NE(log.find("not a readable WAV file \"Data/Sound/Broken.wav\""), std::string::npos);

    // A failed load leaves nothing of the sound loaded before it.
    ASSERT_EQ(s.Load("Data/Sound/Shot.wav"), 1);
    // The sound held a good clip just before this call. The failure must clear both the loaded
    // flag and the clip, or the old sound would go on playing under the new name.
    EXPECT_EQ(s.Load("Data/Sound/Missing.wav"), 0);
    EXPECT_EQ(s.m_bLoaded, 0);
    EXPECT_EQ(s.m_pClip, nullptr);
}

TEST_F(SoundTest, GamePathsFindTheirFilesInAnyCase) {
    dir.Write("Data/Sound/other/MOUSE click.wav", test::MakeWav(30));
    Sound click;
    EXPECT_EQ(click.Load("Data\\Sound\\Other\\Mouse Click.wav"), 1);
    // No other file in the folder is 30 ms long, so the length shows that the right one was opened
    // despite the backslashes and the different case.
    EXPECT_EQ(click.m_pClip->LengthMs(), 30u);
}

TEST_F(SoundTest, MusicFlagFollowsTheLowerCasedEnding) {
    Sound s;
    dir.Write("Tune.MID", test::MakeWav(10)); // any name: the content decides whether it loads
    EXPECT_EQ(s.Load("Tune.MID"), 1);
    // The flag comes from the name alone: the content is a WAV file, yet the upper-case ending
    // still marks it as music. Loading a .wav into the same object afterwards clears it again.
    EXPECT_EQ(s.m_bMusic, 1);
    EXPECT_EQ(s.Load("Data/Music/Theme.wav"), 1);
    EXPECT_EQ(s.m_bMusic, 0);
}

TEST_F(SoundTest, ShutdownUnloadsEverySoundAndNothingTwice) {
    ASSERT_EQ(InitSoundDevice(), 1);
    auto first = std::make_unique<Sound>();
    auto second = std::make_unique<Sound>();
    first->Load("Data/Sound/Shot.wav");
    second->Load("Data/Music/Theme.wav");
    second->Play(1);
    // Returns 1 because a device was open; the repeated call at the end returns 0.
    EXPECT_EQ(ShutdownSoundDevice(), 1);
    EXPECT_EQ(first->m_bLoaded, 0);
    EXPECT_EQ(second->m_bLoaded, 0);
    EXPECT_EQ(second->IsPlaying(), 0);
    EXPECT_FALSE(sys.Audio().IsOpen());
    second->Play(1); // after shutdown: nothing
    // The one recorded play is the one from before the shutdown, so the later call added nothing.
    EXPECT_EQ(sys.Audio().Plays().size(), 1u);
    first.reset(); // destroying them now frees nothing more
    second.reset();
    EXPECT_EQ(ShutdownSoundDevice(), 0);
}

TEST_F(SoundTest, ShutdownSkipsSoundsAlreadyDestroyed) {
    ASSERT_EQ(InitSoundDevice(), 1);
    auto gone = std::make_unique<Sound>();
    gone->Load("Data/Sound/Shot.wav");
    gone.reset(); // leaves the list (the sanitizer build catches a dangling entry)
    // Loaded after the other sound has left the list, these two must still both be reached by the
    // shutdown.
    Sound a, b;
    a.Load("Data/Sound/Shot.wav");
    b.Load("Data/Sound/Shot.wav");
    a.Play(1);
    b.Play(1);
    EXPECT_EQ(ShutdownSoundDevice(), 1);
    EXPECT_EQ(a.m_bLoaded + b.m_bLoaded, 0);
}

} // namespace
