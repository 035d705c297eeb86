// The play scene's part of the generated set: every row of its sprite, background, sound and
// music tables is there, keeps the rules play places on it (the data checker's play checks),
// and the sounds are short, levelled and clean at their ends, the counting tick a seamless loop.
#include "tests/tools/datagen/modules/DataSetFixture.h"

#include "engine/core/Rect.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/ImageCache.h"
#include "engine/gfx/Surface.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAction.h"
#include "engine/sprite/SpritePicture.h"
#include "game/world/PlayTables.h"
#include "tools/datagen/core/GamePath.h"
#include "tools/datagen/draw/Craft.h"
#include "tools/datagen/synth/Wav.h"
#include "tools/datalint/Lint.h"
#include "tools/datalint/PlayChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace datagen {
namespace {

namespace fs = std::filesystem;

// Paths are folded to one case as they go in, so a lookup has to fold its key the same way. A path
// declared by two jobs is held once.
std::set<std::string> Declared(const Manifest& m) {
    std::set<std::string> paths;
    for (const Job& job : m.Jobs())
        for (const DeclaredFile& f : job.files) paths.insert(FoldCase(f.path));
    return paths;
}

TEST_F(DataSetTest, EveryRowOfThePlayTablesIsInTheSet) {
    const std::set<std::string> declared = Declared(*s_Manifest);
    auto has = [&](const char* path) { return declared.count(FoldCase(path)) > 0; };
    // Row 0 is passed over here and in the sound and music tables. Missions also count from 1, but
    // their last number, kMissionTypeCount, is included.
    for (int row = 1; row < kSpriteRowCount; ++row)
        EXPECT_TRUE(has(kPlaySpriteFiles[row])) << kPlaySpriteFiles[row];
    for (int mission = 1; mission <= kMissionTypeCount; ++mission)
        EXPECT_TRUE(has(GetBackgroundFile(mission))) << mission;
    for (int row = 1; row < kSoundRowCount; ++row)
        EXPECT_TRUE(has(kPlaySoundFiles[row])) << kPlaySoundFiles[row];
    for (int row = 1; row < kMusicRowCount; ++row)
        EXPECT_TRUE(has(kPlayMusicFiles[row])) << kPlayMusicFiles[row];
}

// The play option and the collision sprites are set before the Lint is built from the options. A
// folder that cannot be checked ends the test. Otherwise each finding is reported as a failure of
// its own, so one run names all the files to mend.
TEST_F(InDataSetTest, ThePlayDataKeepsTheRulesPlayPlacesOnIt) {
    datalint::Options options;
    options.play = true;
    datalint::AddPlayCollisionSprites(options);
    datalint::Lint lint(options);
    ASSERT_TRUE(datalint::CheckFolder(".", lint));
    for (const datalint::Finding& f : lint.Findings()) ADD_FAILURE() << f.file << ": " << f.text;
}

TEST_F(InDataSetTest, TheWeaponsOnTheGunTurnWithTheGun) {
    // The three parts are held to the same constant the drawing code offers for the gun's turn. A
    // new turn time has to reach the gun's parts as well, or they drift out of step with it.
    for (int row : {SPR_MARINESPHEREPART, SPR_LASERPART, SPR_THUNDERPART}) {
        Sprite s;
        ASSERT_EQ(s.LoadFromFile(kPlaySpriteFiles[row]), 1) << row;
        ASSERT_NE(s.GetAction(0), nullptr);
        EXPECT_FLOAT_EQ(s.GetAction(0)->GetDuration(), draw::kSubGunTurnSeconds) << row;
    }
}

// A scrolling layer moves left by W pixels over its loop and wraps: its picture must look the
// same W pixels further on, over the whole screen's width, or the background jumps at the wrap.
TEST_F(InDataSetTest, EveryScrollingBackgroundLayerRepeatsAfterItsLoop) {
    // One cache serves the backgrounds of all the missions. Each sprite is cleared before the next
    // is loaded, and the cache is emptied last, when no sprite still uses its images.
    ImageCache cache;
    for (int mission = 1; mission <= 21; ++mission) {
        Sprite bg;
        bg.SetImageCache(&cache);
        ASSERT_EQ(bg.LoadFromFile(GetBackgroundFile(mission)), 1) << mission;
        const SpriteAction* a = bg.GetAction(0);
        ASSERT_NE(a, nullptr);
        for (int l = 0; l < a->GetLayerCount(); ++l) {
            const SpriteObj* o = a->GetLayer(l);
            // A layer with fewer than two offset keys does not move, so it has no wrap to check.
            if (!o || o->GetOffsetCount() < 2) continue;
            // The distance is the first key's x less the last key's x, positive for a move to the
            // left: keys at 0 and -640 give 640.
            const float w = o->GetOffsetKey(0)->x - o->GetOffsetKey(o->GetOffsetCount() - 1)->x;
            const SpritePicture* p = o->GetPicture(0);
            ASSERT_TRUE(p && p->GetRect() && p->GetSurface()) << mission << " layer " << l;
            const Rect& r = *p->GetRect();
            const int shift = static_cast<int>(w);
            // The comparison reads the picture at x and at x + shift for x across the screen, so
            // the picture needs 640 columns beyond the shift. A layer that moves 640 pixels must
            // be at least 1280 wide, or the second read would leave its rectangle.
            ASSERT_GE(r.GetWidth(), 640 + shift) << mission << " layer " << l;
            int differing = 0, compared = 0;
            // A sample of the pixels is enough: every third row and every fifth column, 128 to a
            // row. The bottom row belongs to the rectangle, hence the <=.
            for (int y = r.GetTop(); y <= r.GetBottom(); y += 3)
                for (int x = 0; x < 640; x += 5) {
                    const Color c0 = p->GetSurface()->GetPixel(r.GetLeft() + x, y);
                    const Color c1 = p->GetSurface()->GetPixel(r.GetLeft() + x + shift, y);
                    ++compared;
                    if (std::abs(c0.GetR() - c1.GetR()) > 24 ||
                        std::abs(c0.GetG() - c1.GetG()) > 24 ||
                        std::abs(c0.GetB() - c1.GetB()) > 24)
                        ++differing;
                }
            // Fewer than one sample in a hundred may differ by more than 24 in some channel. A
            // picture of 480 rows gives 160 * 128 = 20480 samples, so 204 may differ and 205 fail.
            // With nothing compared the check fails too.
            EXPECT_LT(differing * 100, compared) << "BG" << mission << " layer " << l;
        }
        bg.Clear();
    }
    cache.Clear();
}

TEST_F(InDataSetTest, TheFontOfPlayHasEveryGlyphItsTextsUse) {
    Font font;
    ASSERT_EQ(font.LoadFromFile("Data\\Font\\FontCombo.qvf"), 1);
    EXPECT_GT(font.GetH(0), 0);
    // A glyph counts as present when its width is above zero, and that goes for the space as well.
    EXPECT_GT(font.GetW(' '), 0);
    for (char c : std::string("0123456789$%:Time-"))
        EXPECT_GT(font.GetW(static_cast<unsigned char>(c)), 0) << c;
}

struct Levels {
    double peak = 0;
    double seconds = 0;
};

// The peak is a share of full scale: -32768 gives 1.0 and 32767 a little less. The absolute value
// is taken as an int, so -32768 does not overflow. The length counts frames, not samples, so it
// holds for stereo too.
Levels Measure(const synth::Pcm16& pcm) {
    Levels l;
    for (std::int16_t v : pcm.samples) l.peak = std::max(l.peak, std::abs(v) / 32768.0);
    l.seconds = static_cast<double>(pcm.Frames()) / pcm.sampleRate;
    return l;
}

// The tables write their paths with backslashes, which are not separators on every platform, so
// they are turned round before the path is joined to the folder. The result is empty when the
// decoder refuses the file.
std::optional<synth::Pcm16> Sound(const fs::path& folder, std::string gamePath) {
    std::replace(gamePath.begin(), gamePath.end(), '\\', '/');
    return synth::DecodeWav(ReadFile(folder / gamePath));
}

TEST_F(DataSetTest, PlaySoundsAreShortLevelledAndCleanAtTheirEnds) {
    for (int row = 1; row < kSoundRowCount; ++row) {
        const char* file = kPlaySoundFiles[row];
        const auto pcm = Sound(s_Folder, file);
        ASSERT_TRUE(pcm) << file;
        EXPECT_EQ(pcm->channels, 1) << file;
        EXPECT_EQ(pcm->sampleRate, 22050u) << file;
        const Levels l = Measure(*pcm);
        // A peak of 0.5 is about -6 dB and 0.708 about -3 dB. Silence gives minus infinity and
        // fails the lower limit.
        const double db = 20 * std::log10(l.peak);
        EXPECT_GE(db, -7.0) << file; // -6 to -3 dBFS, within a decibel of rounding
        EXPECT_LE(db, -2.5) << file;
        EXPECT_GT(l.seconds, 0.05) << file;
        EXPECT_LT(l.seconds, row == SND_BOSSDIE ? 3.0 : 1.6) << file;
        // A sound that stops away from zero clicks, so the last sample may be at most two steps
        // from it.
        EXPECT_LE(std::abs(pcm->samples.back()), 2) << file;
        if (row == SND_SCORE) {
            // A loop: its last sample leads back into its first.
            EXPECT_NEAR(l.seconds, 0.3, 0.001);
            EXPECT_LE(std::abs(pcm->samples.front() - pcm->samples.back()), 300);
        } else {
            // The start has more room than the end: 400 steps are about 1.2 percent of full scale.
            EXPECT_LE(std::abs(pcm->samples.front()), 400) << file;
        }
    }
    // The sounds heard many times a second are the shortest.
    for (int row : {SND_SHOOT, SND_DAMAGE})
        EXPECT_LT(Measure(*Sound(s_Folder, kPlaySoundFiles[row])).seconds, 0.2) << row;
}

} // namespace
} // namespace datagen
