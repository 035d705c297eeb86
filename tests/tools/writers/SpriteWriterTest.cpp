// What the sprite writers write, the game's readers read back equal: every field of a rich
// sprite and collection, and many seeded random ones.
#include "engine/gfx/ImageCache.h"
#include "tests/support/Headless.h"
#include "tests/support/MemoryStream.h"
#include "tests/support/ScratchDir.h"
#include "tools/datalint/SpriteModel.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace writers;

// Built from a pair of iterators, so zero bytes inside the binary data are kept and do not end the
// string.
std::string Str(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

// Gathers the cases a reader could confuse: absent entries between present ones, an absent layer,
// an action without name or layers, an action whose one layer is absent, an empty layer name, and
// a picture with and without a rectangle.
SprSprite Rich() {
    SprPicture whole;
    whole.file = "Data\\Img\\EN01.TGA";
    whole.keyColor = 0x081018;
    SprPicture part = whole;
    part.keyFlag = 0;
    part.rect = SprRect{-3, 2, 40, 7};
    SprLayer l;
    l.name = "Body layer";
    l.pictures = {whole, std::nullopt, part};
    l.pictureTimes = {0.0f, 0.125f, 0.25f};
    l.offsets = {SprOffset{1.5f, -2.25f}, std::nullopt, SprOffset{-1e6f, 3.0f}};
    l.offsetTimes = {0.0f, 1.0f, 2.0f};
    l.alphas = {1.0f, std::nullopt, 0.0f};
    l.alphaTimes = {0.0f, 0.5f, 1.5f};
    l.loopPictures = true;
    l.interpolateOffsets = true;
    l.loopAlpha = true;
    SprLayer still = StillLayer(whole, "");
    SprSprite s;
    s.name = "Mixed Case Name";
    s.actions.push_back({"IDLE", {l, std::nullopt, still}});
    s.actions.push_back({"", {}});
    s.actions.push_back({"FIRE_2", {std::nullopt}});
    return s;
}

// A random sprite: every list length 0 to 3, every entry present or not.
SprSprite Random(std::mt19937& rng) {
    // Gives 0 to k with both ends included: n(3) takes the remainder by 4.
    auto n = [&](int k) { return static_cast<int>(rng() % static_cast<unsigned>(k + 1)); };
    // Whole eighths from -125 to 125, such as 1001 giving 1 / 8 = 0.125. A float holds each of
    // them exactly, so the values can be compared for equality.
    auto f = [&] { return static_cast<float>(static_cast<int>(rng() % 2001) - 1000) / 8.0f; };
    auto present = [&] { return rng() % 4 != 0; };
    SprSprite s;
    s.name = "S" + std::to_string(rng() % 100);
    for (int a = n(3); a > 0; --a) {
        SprAction act;
        // The index counts down, so three actions are named A3, A2, A1 and no two in one sprite
        // share a name.
        act.name = "A" + std::to_string(a);
        for (int k = n(3); k > 0; --k) {
            if (!present()) {
                act.layers.push_back(std::nullopt);
                continue;
            }
            SprLayer l;
            l.name = std::string(static_cast<size_t>(n(3)), 'x');
            for (int i = n(3); i > 0; --i) {
                if (!present()) {
                    l.pictures.push_back(std::nullopt);
                    continue;
                }
                SprPicture p;
                p.file = "P" + std::to_string(rng() % 5) + ".TGA";
                // The mask clears the low three bits of the outer bytes and the low two of the
                // middle one. The colour in Rich, 0x081018, already has these bits clear.
                p.keyColor = rng() & 0xF8FCF8;
                p.keyFlag = rng() % 2;
                // The first two numbers fall in 0 to 4 and the last two in 4 to 12, so the last
                // two are never below the first two. Braces evaluate from left to right, which
                // keeps the draws in a fixed order.
                if (rng() % 2) p.rect = SprRect{n(4), n(4), 4 + n(8), 4 + n(8)};
                l.pictures.push_back(p);
            }
            // Each time list draws its own length, so it can be longer or shorter than the list it
            // belongs to; the files must keep every count separately.
            for (int i = n(3); i > 0; --i) l.pictureTimes.push_back(f());
            for (int i = n(3); i > 0; --i)
                l.offsets.push_back(present() ? std::optional(SprOffset{f(), f()}) : std::nullopt);
            for (int i = n(3); i > 0; --i) l.offsetTimes.push_back(f());
            for (int i = n(3); i > 0; --i)
                l.alphas.push_back(present() ? std::optional(f()) : std::nullopt);
            for (int i = n(3); i > 0; --i) l.alphaTimes.push_back(f());
            l.loopPictures = rng() % 2;
            l.loopOffsets = rng() % 2;
            l.interpolateOffsets = rng() % 2;
            l.loopAlpha = rng() % 2;
            l.interpolateAlpha = rng() % 2;
            act.layers.push_back(l);
        }
        s.actions.push_back(act);
    }
    return s;
}

class SpriteWriterTest : public testing::Test {
protected:
    // The tests load by relative names such as "c.gan", so the scratch folder has to be entered
    // before any of them runs.
    void SetUp() override {
        test::InstallHeadless();
        dir.Enter();
    }
    test::ScratchDir dir{"spritewriter"};
    // The loaded sprites are handed a pointer to this cache. As a member of the fixture it
    // outlives them, since they are local to the test bodies.
    ImageCache cache;
};

TEST_F(SpriteWriterTest, SpriteFilesReadBackEqual) {
    const SprSprite s = Rich();
    const Bytes bytes = WriteSpr(s);
    dir.Write("Data/Rich.spr", Str(bytes));
    Sprite loaded;
    loaded.SetImageCache(&cache);
    // Written as Data/Rich.spr but asked for in capitals and with a backslash, so the load also
    // has to resolve the name the way the game does.
    ASSERT_EQ(loaded.LoadFromFile("DATA\\RICH.SPR"), 1);
    EXPECT_EQ(datalint::ModelOf(loaded), s);
    // Writing the loaded model again must give the same bytes, a check that does not lean on the
    // model's own equality.
    EXPECT_EQ(WriteSpr(datalint::ModelOf(loaded)), bytes);
}

TEST_F(SpriteWriterTest, CollectionsReadBackEqual) {
    GanCollection g;
    // An absent sprite and a sprite without actions stand side by side, since the two must not
    // read back as the same thing.
    g.sprites = {Rich(), std::nullopt, SprSprite{"EMPTY", {}}};
    const Bytes bytes = WriteGan(g);
    dir.Write("c.gan", Str(bytes));
    SpriteCollection loaded;
    loaded.SetImageCache(&cache);
    ASSERT_EQ(loaded.LoadFromFile("c.gan"), 1);
    EXPECT_EQ(datalint::ModelOf(loaded), g);
}

TEST_F(SpriteWriterTest, RandomSpritesReadBackEqual) {
    // The standard fixes the sequence of mt19937 for a given seed, so the round number printed on
    // a failure names the same collection on the next run.
    std::mt19937 rng(20061105);
    for (int i = 0; i < 200; ++i) {
        GanCollection g;
        for (int k = static_cast<int>(rng() % 4); k > 0; --k)
            g.sprites.push_back(rng() % 3 ? std::optional(Random(rng)) : std::nullopt);
        SpriteCollection loaded;
        loaded.SetImageCache(&cache);
        // ReadFromStream is given the data from byte 32 on, while LoadFromFile above gets the
        // whole file.
        test::MemoryIn in(Str(WriteGan(g)).substr(32));
        loaded.ReadFromStream(in);
        ASSERT_EQ(datalint::ModelOf(loaded), g) << i;
    }
}

TEST_F(SpriteWriterTest, HelpersBuildWellFormedLayers) {
    SprPicture a, b;
    a.file = "A.TGA";
    b.file = "B.TGA";
    const SprLayer loop = AnimatedLayer({a, b}, 0.1f, true, "L");
    // Frames a and b become a, b, a at 0, 0.1 and 0.2, so the repeated entry marks where b ends.
    EXPECT_EQ(loop.pictures.size(), 3u) << "the loop's last entry repeats frame 0";
    EXPECT_EQ(loop.pictures[2], loop.pictures[0]);
    EXPECT_EQ(loop.pictureTimes, (std::vector<float>{0.0f, 0.1f, 0.2f}));
    EXPECT_TRUE(loop.loopPictures);
    EXPECT_EQ(loop.offsets.size(), 1u);
    EXPECT_EQ(loop.offsetTimes, std::vector<float>{0.0f});
    const SprLayer once = AnimatedLayer({a, b}, 0.1f, false);
    EXPECT_EQ(once.pictures.size(), 2u);
    EXPECT_FALSE(once.loopPictures);
    const SprLayer still = StillLayer(a);
    EXPECT_EQ(still.pictureTimes, std::vector<float>{0.0f});
    const SprAction act = SingleLayerAction("GO", still);
    EXPECT_EQ(act.layers.size(), 1u);
}

} // namespace
