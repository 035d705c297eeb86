// Numbers drawn with a digit sprite: padding, spacing, the faded form and missing digits.
#include "engine/sprite/DrawNumber.h"
#include "tests/engine/gfx/GfxTestUtil.h"
#include "tests/engine/sprite/SpriteFixture.h"

namespace {

using namespace spritetest;
using gfxtest::P;

// Digit d is a 2 x 2 square of red 8 x (d + 1) (exact in RGB565: red field d + 1); a second
// frame from t = 1 is blue.
class DrawNumberTest : public SpriteFixture {
protected:
    void SetUp() override {
        SpriteFixture::SetUp();
        OpenScreen();
        writers::RgbaImage strip(20, 4);
        for (int d = 0; d < 10; ++d)
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 2; ++x)
                    strip.At(2 * d + x, y) = y < 2 ? writers::Rgba{uint8_t(8 * (d + 1)), 0, 0}
                                                   : writers::Rgba{0, 0, 248};
        WritePicture("Data/GageNum.tga", strip);
    }
    writers::SprSprite Digits(int count) {
        writers::SprSprite s;
        s.name = "NUM";
        for (int d = 0; d < count; ++d) {
            writers::SprLayer l =
                writers::AnimatedLayer({PicRect("Data\\GageNum.tga", 2 * d, 0, 2 * d + 1, 1, 0),
                                        PicRect("Data\\GageNum.tga", 2 * d, 2, 2 * d + 1, 3, 0)},
                                       1.0f, false);
            writers::SetOffsets(l, {{0, 1}}, {0.0f}, false, false);
            s.actions.push_back(writers::SingleLayerAction(std::to_string(d), l));
        }
        return s;
    }
    // The digit drawn with its top-left at (x, y), or -1 for none (blue counts as 10).
    int DigitAt(int x, int y) {
        const uint16_t p = Screen(x, y);
        if (p == 0) return -1;
        if (p == P(0, 0, 31)) return 10;
        return (p >> 11) - 1;
    }
};

TEST_F(DrawNumberTest, PadsAndSpacesTheDigits) {
    auto digits = Read(Digits(10));
    struct Case {
        int value, minDigits;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {7, 3, {0, 0, 7}},   {1234, 2, {1, 2, 3, 4}},
        {0, 0, {0}},         {-5, 3, {0, 0, 5}}, // "0-5": the sign draws as digit 0
        {905, 1, {9, 0, 5}},
    };
    for (const Case& c : cases) {
        gf.Clear(COLOR_BLACK);
        DrawNumber(gf, digits.get(), c.value, 10, 20, 7, c.minDigits, 0.0f, 1.0f);
        std::vector<int> shown;
        for (int i = 0; DigitAt(10 + 7 * i, 21) >= 0; ++i) shown.push_back(DigitAt(10 + 7 * i, 21));
        EXPECT_EQ(shown, c.shown) << c.value;
        EXPECT_EQ(DigitAt(10, 20), -1) << "rendered through the offset track";
    }
    gf.Clear(COLOR_BLACK);
    DrawNumber(gf, digits.get(), 3, 10, 20, 7, 1, 1.5f, 1.0f);
    EXPECT_EQ(DigitAt(10, 21), 10) << "at alpha 1 the action runs at the time given";
}

TEST_F(DrawNumberTest, FadedDigitsShowTheirFirstPicture) {
    auto digits = Read(Digits(10));
    DrawNumber(gf, digits.get(), 4, 10, 20, 7, 0, 5.0f, 0.5f);
    // Red field 5 at half alpha over black: (5 x 32 + 32) >> 6 = 3; at the bare position.
    EXPECT_EQ(Screen(10, 20), P(3, 0, 0));
    EXPECT_EQ(Screen(10, 22), 0);
}

TEST_F(DrawNumberTest, MissingDigitsAreSkipped) {
    writers::SprSprite s = Digits(5);
    s.actions[2].layers = {std::nullopt};
    s.actions[3].layers[0]->pictures = {std::nullopt};
    auto digits = Read(s);
    for (float alpha : {1.0f, 0.5f}) {
        gf.Clear(COLOR_BLACK);
        DrawNumber(gf, digits.get(), 12379, 10, 20, 7, 0, 0.0f, alpha);
        EXPECT_GE(DigitAt(10, alpha == 1.0f ? 21 : 20), 0) << "the 1 is drawn";
        for (int i = 1; i < 5; ++i)
            EXPECT_EQ(DigitAt(10 + 7 * i, alpha == 1.0f ? 21 : 20), -1) << i << " at " << alpha;
    }
    DrawNumber(gf, nullptr, 5, 0, 0, 7, 0, 0.0f, 1.0f);
}

} // namespace
