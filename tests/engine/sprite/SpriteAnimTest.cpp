// Sprite layers in time: the key in force on each track at loop ends, interpolation, tracks whose
// key and time counts differ, and durations.
#include "engine/sprite/TimeTrack.h"
#include "tests/engine/sprite/SpriteFixture.h"

#include <cmath>

namespace {

using namespace spritetest;

class SpriteAnimTest : public SpriteFixture {};

TEST_F(SpriteAnimTest, PictureInForceAtTime) {
    struct Case {
        std::vector<float> times;
        bool loop;
        float t;
        int frame;
    };
    const Case cases[] = {
        {{0.0f, 0.1f, 0.2f}, true, 0.0f, 0},
        {{0.0f, 0.1f, 0.2f}, true, 0.2f, 0}, // the period is the last time
        {{0.0f, 0.1f, 0.2f}, true, 0.35f, 1},
        {{0.0f, 0.1f, 0.2f}, true, 0.199f, 1},
        {{0.0f, 0.1f, 0.2f}, true, -0.05f, -1}, // a negative time wraps to a negative one
        {{0.0f, 0.5f}, false, 0.49f, 0},
        {{0.0f, 0.5f}, false, 0.5f, 1},
        {{0.0f, 0.5f}, false, 100.0f, 1},
        {{0.0f, 0.5f}, false, -0.01f, -1},
        {{0.3f, 0.5f}, false, 0.1f, -1},
        {{0.0f}, true, 3.0f, 0}, // a period of 0 leaves the time alone
        {{}, true, 0.0f, -1},    // pictures without times show nothing
    };
    for (const Case& c : cases) {
        writers::SprLayer l;
        l.pictures = {Pic("a"), Pic("b"), Pic("c")};
        l.pictureTimes = c.times;
        l.loopPictures = c.loop;
        auto layer = ReadLayer(l);
        EXPECT_EQ(layer->GetFrameIndex(c.t), c.frame) << c.t << (c.loop ? " looping" : "");
    }
    auto empty = ReadLayer(writers::SprLayer{});
    EXPECT_EQ(empty->GetFrameIndex(0.0f), -1);
    EXPECT_EQ(empty->GetPictureAt(0.0f), nullptr);
}

TEST_F(SpriteAnimTest, WrappingJustBelowALoopEndNeverBlinks) {
    const float t = std::nextafter(0.6f, 0.0f);
    EXPECT_GE(sprite::WrapTime(t, 0.2f), 0.0f);
    EXPECT_FLOAT_EQ(sprite::WrapTime(0.35f, 0.2f), 0.15f);
    EXPECT_FLOAT_EQ(sprite::WrapTime(-0.35f, 0.2f), -0.15f);
    EXPECT_EQ(sprite::WrapTime(0.35f, 0.0f), 0.35f);
    writers::SprLayer l;
    l.pictures = {Pic("a"), Pic("b"), Pic("a")};
    l.pictureTimes = {0.0f, 0.1f, 0.2f};
    l.loopPictures = true;
    auto layer = ReadLayer(l);
    for (int k = 1; k < 200; ++k) {
        const float end = std::nextafter(0.2f * static_cast<float>(k), 0.0f);
        EXPECT_GE(layer->GetFrameIndex(end), 0) << k;
    }
}

TEST_F(SpriteAnimTest, OffsetsInterpolateAndHold) {
    writers::SprLayer l;
    writers::SetOffsets(l, {{0, 0}, {10, -4}}, {0.0f, 1.0f}, false, true);
    auto layer = ReadLayer(l);
    Vector2 v;
    ASSERT_EQ(layer->GetOffset(v, 0.25f), 1);
    EXPECT_EQ(v, Vector2(2.5f, -1.0f));
    ASSERT_EQ(layer->GetOffset(v, 5.0f), 1);
    EXPECT_EQ(v, Vector2(10.0f, -4.0f)) << "the last key holds";
    v = Vector2(7, 7);
    EXPECT_EQ(layer->GetOffset(v, -0.5f), 0);
    EXPECT_EQ(v, Vector2(7, 7)) << "nothing written without a key";

    // A looping track runs from its last key back towards key 0.
    writers::SetOffsets(l, {{0, 0}, {10, 0}, {0, 20}}, {0.0f, 1.0f, 2.0f}, true, true);
    layer = ReadLayer(l);
    ASSERT_EQ(layer->GetOffset(v, 2.5f), 1);
    EXPECT_EQ(v, Vector2(5.0f, 0.0f));
    ASSERT_EQ(layer->GetOffset(v, 1.5f), 1);
    EXPECT_EQ(v, Vector2(5.0f, 10.0f));

    // Keys that share a time give the key in force, never a division by zero.
    writers::SetOffsets(l, {{2, 2}, {6, 6}}, {0.0f, 0.0f}, true, true);
    layer = ReadLayer(l);
    ASSERT_EQ(layer->GetOffset(v, 0.0f), 1);
    EXPECT_EQ(v, Vector2(6.0f, 6.0f));

    // Without interpolation the key in force, as it is.
    writers::SetOffsets(l, {{0, 0}, {10, -4}}, {0.0f, 1.0f}, false, false);
    layer = ReadLayer(l);
    ASSERT_EQ(layer->GetOffset(v, 0.9f), 1);
    EXPECT_EQ(v, Vector2(0.0f, 0.0f));
}

TEST_F(SpriteAnimTest, AlphaTrackAndAbsentKeys) {
    writers::SprLayer l;
    writers::SetAlphas(l, {1.0f, 0.0f}, {0.0f, 2.0f}, false, true);
    l.alphas.push_back(std::nullopt);
    l.alphaTimes.push_back(3.0f);
    auto layer = ReadLayer(l);
    float a = -1.0f;
    ASSERT_EQ(layer->GetAlpha(a, 0.5f), 1);
    EXPECT_FLOAT_EQ(a, 0.75f);
    ASSERT_EQ(layer->GetAlpha(a, 2.5f), 1);
    EXPECT_FLOAT_EQ(a, 0.0f) << "towards an absent key the value holds";
    EXPECT_EQ(layer->GetAlpha(a, 3.0f), 0) << "an absent key gives no alpha";
    EXPECT_EQ(layer->GetAlphaIndex(3.0f), 2);
}

// Key and time counts are stored apart: an index found in the times never reaches past the keys,
// and interpolation never reads a time past the times.
TEST_F(SpriteAnimTest, CountsThatDisagreeStayInsideTheirLists) {
    writers::SprLayer l;
    l.pictures = {Pic("a"), Pic("b")};
    l.pictureTimes = {0.0f, 1.0f, 2.0f, 3.0f};
    l.offsets = {writers::SprOffset{1, 1}};
    l.offsetTimes = {0.0f, 1.0f, 2.0f};
    l.alphas = {0.5f, 1.0f, 0.0f};
    l.alphaTimes = {0.0f};
    l.interpolateOffsets = true;
    l.interpolateAlpha = true;
    auto layer = ReadLayer(l);
    EXPECT_EQ(layer->GetFrameIndex(2.5f), 2);
    EXPECT_EQ(layer->GetPictureAt(2.5f), nullptr) << "a picture index past the pictures";
    EXPECT_NE(layer->GetPictureAt(1.5f), nullptr);
    Vector2 v;
    EXPECT_EQ(layer->GetOffset(v, 0.5f), 1);
    EXPECT_EQ(v, Vector2(1, 1));
    EXPECT_EQ(layer->GetOffset(v, 1.5f), 0) << "an offset index past the keys";
    float a = 0.0f;
    ASSERT_EQ(layer->GetAlpha(a, 5.0f), 1);
    EXPECT_FLOAT_EQ(a, 0.5f) << "the next key has no time: the key's own value";
    Rect r;
    EXPECT_EQ(layer->GetBounds(r, 2.5f), 0);
}

TEST_F(SpriteAnimTest, DurationsAreTheLastTimes) {
    writers::SprLayer l1 = writers::AnimatedLayer({Pic("a"), Pic("b")}, 0.25f, true);
    writers::SetAlphas(l1, {0.0f, 1.0f}, {0.0f, 0.75f}, false, true);
    writers::SprLayer l2 = writers::AnimatedLayer({Pic("a"), Pic("b"), Pic("c")}, 0.5f, false);
    auto s = Read(OneAction({l1, std::nullopt, l2}));
    const SpriteAction* a = s->GetAction(0);
    EXPECT_FLOAT_EQ(a->GetLayer(0)->GetPictureDuration(), 0.5f) << "two frames and the repeat";
    EXPECT_FLOAT_EQ(a->GetLayer(0)->GetAlphaDuration(), 0.75f);
    EXPECT_FLOAT_EQ(a->GetLayer(0)->GetOffsetDuration(), 0.0f);
    EXPECT_FLOAT_EQ(a->GetLayer(0)->GetDuration(), 0.75f);
    EXPECT_FLOAT_EQ(a->GetDuration(), 1.0f);
    EXPECT_FLOAT_EQ(SpriteAction().GetDuration(), 0.0f);
}

} // namespace
