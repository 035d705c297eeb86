// The whole data set as the modules declare it: the files the game loads are there under their
// exact names, two generations give the same bytes, and the sounds are well-formed, levelled and
// (for music) seamless loops.
#include "tests/tools/datagen/modules/DataSetFixture.h"
#include "tools/datagen/synth/Wav.h"

#include "engine/audio/Sound.h"
#include "engine/audio/SoundDevice.h"
#include "tests/support/Headless.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace datagen {
namespace {

namespace fs = std::filesystem;

// The step between neighbouring samples of one channel that only one step in a thousand
// exceeds, counted in a histogram.
int TypicalLargeStep(const synth::Pcm16& pcm, int channel) {
    std::vector<std::size_t> count(65536, 0);
    const std::size_t frames = pcm.Frames();
    const std::int16_t* s = pcm.samples.data() + channel;
    for (std::size_t i = 1; i < frames; ++i) ++count[std::abs(s[2 * i] - s[2 * (i - 1)])];
    std::size_t above = 0;
    for (int step = 65535; step > 0; --step) {
        above += count[step];
        if (above * 1000 >= frames) return step;
    }
    return 0;
}

TEST_F(DataSetTest, HoldsWhatTheGameLoadsUnderItsExactNames) {
    EXPECT_TRUE(s_Manifest->Check().empty());
    for (const char* file : {"Data/Music/Main Menu.wav",
                             "Data/Music/Stage Description.wav",
                             "Data/Music/Mission Complete.wav",
                             "Data/Music/Opening.wav",
                             "Data/Sound/Other/Mouse Click.wav",
                             "Data/Sound/Other/Mouse Over.wav",
                             "Data/Sound/Other/Mouse Unexcept.wav",
                             "Font2.qvf",
                             "Data/Font2.qvf",
                             "Data/Font/FontCombo.qvf",
                             "Data/Font/FontCombo.gif",
                             "Data/Font/FontCombo_W.gif",
                             "GXT/Data/GXT.gan",
                             "GXT/Data/NewFont.qvf",
                             "GXT/Data/NewFont_Black.gif",
                             "GXT/Data/NewFont_White.gif",
                             "GXT/Data/NewFont_Red.gif",
                             "GXT/Data/NewFont_Sky.gif",
                             "GXT/Data/NewFont_Red_2.gif",
                             "GXT/Data/Mission_Text.qvf",
                             "GXT/Data/Mission_Text(70).gif",
                             "GXT/Data/Mission_Text(70)_White.gif",
                             "GXT/Data/Mission_Text(35)_New.qvf",
                             "GXT/Data/Mission_Text(35)_New_Black.gif",
                             "GXT/Data/Mission_Text(35)_New_White.gif",
                             "Data/demo.gan",
                             "Data/MV_CURSOR.spr",
                             "Data/Logo.gan"})
        EXPECT_TRUE(fs::is_regular_file(First(file))) << file;
    for (const char* folder : {"Log", "profile"})
        EXPECT_TRUE(fs::is_directory(First(folder))) << folder;
    EXPECT_FALSE(fs::exists(First("Double.qvx"))); // the double-size window is the player's choice
}

TEST_F(DataSetTest, ASecondGenerationMakesTheSameBytes) {
    // The second generation runs in memory on another number of threads than the first and is
    // compared by digest, so the check stays cheap as the set grows.
    std::vector<std::string> errors;
    const auto digests = DigestDataSet(*s_Manifest, 3, errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    std::size_t files = 0;
    for (const std::string& entry : DiskListing(*s_Manifest)) {
        if (entry.back() == '/') continue;
        ++files;
        const auto it = digests.find(entry);
        ASSERT_NE(it, digests.end()) << entry;
        EXPECT_EQ(Digest(ReadFile(First(entry))), it->second) << entry;
    }
    EXPECT_EQ(digests.size(), files);
}

struct Levels {
    double peak = 0, rms = 0;
};

Levels Measure(const synth::Pcm16& pcm) {
    Levels l;
    double sum = 0;
    for (std::int16_t s : pcm.samples) {
        l.peak = std::max(l.peak, std::abs(s) / 32768.0);
        sum += double(s) * s;
    }
    l.rms = std::sqrt(sum / static_cast<double>(pcm.samples.size())) / 32768.0;
    return l;
}

double Db(double v) {
    return 20.0 * std::log10(v);
}

TEST_F(DataSetTest, MusicLoopsSeamlesslyAtOneLoudnessWithoutClipping) {
    std::vector<double> loudness;
    for (const DeclaredFile& f : s_Manifest->FilesOfKind(FileKind::Music)) {
        std::string disk = f.path;
        std::replace(disk.begin(), disk.end(), '\\', '/');
        const auto pcm = synth::DecodeWav(ReadFile(First(disk)));
        ASSERT_TRUE(pcm) << f.path;
        EXPECT_EQ(pcm->channels, 2) << f.path;
        EXPECT_EQ(pcm->sampleRate, 44100u) << f.path;
        const double seconds = double(pcm->Frames()) / pcm->sampleRate;
        EXPECT_GE(seconds, 30.0) << f.path;
        EXPECT_LE(seconds, 90.0) << f.path;
        const Levels l = Measure(*pcm);
        EXPECT_LT(l.peak, 0.9) << f.path; // below -1 dBFS
        loudness.push_back(Db(l.rms));

        // The wrap from the last frame to the first is no larger a step than the music makes
        // anyway: the 99.9th percentile of the steps between neighbouring samples.
        for (int ch = 0; ch < 2; ++ch) {
            const int typical = TypicalLargeStep(*pcm, ch);
            const int seam =
                std::abs(pcm->samples[ch] - pcm->samples[2 * (pcm->Frames() - 1) + ch]);
            EXPECT_LE(seam, typical) << f.path << " channel " << ch;
        }
    }
    ASSERT_EQ(loudness.size(), 11u); // the four of the menus and the seven more of play
    const auto [quiet, loud] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LT(*loud - *quiet, 1.5);
    EXPECT_NEAR(*loud, -20.0, 1.5);
}

TEST_F(DataSetTest, InterfaceSoundsAreShortSoftAndEndInSilence) {
    for (const char* name : {"Mouse Click", "Mouse Over", "Mouse Unexcept"}) {
        const auto pcm =
            synth::DecodeWav(ReadFile(First(std::string("Data/Sound/Other/") + name + ".wav")));
        ASSERT_TRUE(pcm) << name;
        EXPECT_EQ(pcm->channels, 1) << name;
        EXPECT_EQ(pcm->sampleRate, 22050u) << name;
        const double seconds = double(pcm->Frames()) / pcm->sampleRate;
        EXPECT_GT(seconds, 0.03) << name;
        EXPECT_LT(seconds, 0.5) << name;
        const Levels l = Measure(*pcm);
        EXPECT_LT(Db(l.peak), -6.0) << name;
        EXPECT_GT(Db(l.peak), -18.0) << name;
        EXPECT_LE(std::abs(pcm->samples.front()), 200) << name; // no click at the start
        EXPECT_LE(std::abs(pcm->samples.back()), 2) << name;    // nor at the end
    }
}

TEST_F(DataSetTest, TheGameLoadsEverySoundUnderTheNameItAsksFor) {
    test::InstallHeadless();
    // The game opens its files from its folder, the working folder.
    datalint::WorkingFolder within(s_Folder);
    for (FileKind kind : {FileKind::Sound, FileKind::Music})
        for (const DeclaredFile& f : s_Manifest->FilesOfKind(kind)) {
            Sound sound;
            ASSERT_EQ(sound.Load(f.path.c_str()), 1) << f.path;
            std::string disk = f.path;
            std::replace(disk.begin(), disk.end(), '\\', '/');
            const auto pcm = synth::DecodeWav(ReadFile(disk));
            ASSERT_TRUE(pcm) << f.path;
            EXPECT_NEAR(sound.m_pClip->LengthMs(),
                        1000.0 * static_cast<double>(pcm->Frames()) / pcm->sampleRate, 1.0)
                << f.path;
        }
}

} // namespace
} // namespace datagen
