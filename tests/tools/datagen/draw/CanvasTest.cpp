/*
 * Checks the pixels that drawing through a Canvas leaves in an Image, and the bytes that Image
 * hands to the picture writers. Drawing is done in an inner block, so the Canvas is gone before
 * the pixels are read. Fills are compared with exact colours where antialiasing is off; lit
 * shapes, glows and text are only held to bounds. Pixels never drawn have alpha 0, and the
 * conversions without alpha put a key colour there.
 */
#include "tools/datagen/draw/Canvas.h"
#include "tools/datagen/draw/Glyphs.h"
#include "tools/datagen/draw/Pictures.h"

#include <gtest/gtest.h>

namespace datagen::draw {
namespace {

TEST(Canvas, FillsExactColoursWithHardEdgesWhenAntialiasingIsOff) {
    Image img(8, 6);
    {
        Canvas c(img);
        c.SetAntialias(false);
        c.Rect(2, 1, 3, 2);
        c.Fill(Paint::Solid(palette::Brass));
    }
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            // The rectangle is given as x, y, width and height, so it covers columns 2 to 4 and
            // rows 1 and 2.
            const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
            const Rgba p = img.At(x, y);
            if (inside)
                EXPECT_EQ(p, (Rgba{216, 176, 88, 255})) << x << "," << y;
            else
                EXPECT_EQ(p.a, 0) << x << "," << y;
        }
    // Reading outside the image is allowed and gives a clear pixel.
    EXPECT_EQ(img.At(-1, 0), Rgba{});
}

TEST(Canvas, ConvertsForTheWritersWithTheKeyKeptApart) {
    Image img(3, 1);
    img.Set(0, 0, {255, 0, 0, 255});
    img.Set(1, 0, {2, 1, 2, 255}); // art that would read back as the key
    const std::vector<std::uint8_t> rgb = img.ToRgb(palette::Key);
    // The third pixel was never set and takes the key, 0, 0, 0. The second is raised from 2, 1, 2
    // to 8, 4, 8, which is one step in each channel of a 5-6-5 pixel, so it stays distinct from
    // the key.
    EXPECT_EQ(rgb, (std::vector<std::uint8_t>{255, 0, 0, 8, 4, 8, 0, 0, 0}));
    EXPECT_EQ(img.ToRgb(palette::Key, false)[3], 2);
    EXPECT_EQ(img.Alpha64(), (std::vector<std::uint8_t>{63, 63, 0}));
    const std::vector<std::uint8_t> rgba = img.ToRgba();
    ASSERT_EQ(rgba.size(), 12u);
    EXPECT_EQ(rgba[3], 255);
    // Byte 11 is the alpha of the third pixel: 2 * 4 + 3.
    EXPECT_EQ(rgba[11], 0);

    Image half(1, 1);
    half.Set(0, 0, {200, 100, 40, 128});
    const Rgba back = half.At(0, 0);
    // Colour may lose a little precision at partial alpha, while the alpha itself must be exact.
    EXPECT_NEAR(back.r, 200, 2);
    EXPECT_NEAR(back.g, 100, 2);
    EXPECT_EQ(back.a, 128);
    // A crop is cut to the image: from column 1 of 3, only 2 of the 5 columns asked for remain.
    EXPECT_EQ(img.Crop(1, 0, 5, 5).Width(), 2);
}

TEST(Canvas, LitShapesAreLightAtTheTopLeftAndShadedAtTheBottomRightWithAnOutline) {
    Image img(40, 40);
    {
        Canvas c(img);
        c.Ellipse(20, 20, 16, 16);
        c.FillLit(palette::Hull, 4, 4, 32, 32, 2.0);
    }
    // The first two points lie 8 across and 10 down from the centre on opposite sides; the third
    // is the top of the ellipse, 20 - 16 = 4.
    const Rgba top = img.At(12, 10), bottom = img.At(28, 30), edge = img.At(20, 4);
    EXPECT_GT(top.r + top.g + top.b, bottom.r + bottom.g + bottom.b + 60);
    EXPECT_LT(edge.r, 80); // the ink outline
    EXPECT_EQ(img.At(1, 1).a, 0);
}

TEST(Canvas, GlowsFadeOutwardAndTextDrawsInk) {
    Image img(64, 32);
    {
        Canvas c(img);
        c.Glow(16, 16, 12, palette::ShotCyan);
    }
    EXPECT_GT(img.At(16, 16).a, 200);
    EXPECT_GT(img.At(16, 16).a, img.At(22, 16).a);
    // The glow ends at 16 + 12 = 28, so column 30 is clear; column 22 above is halfway out.
    EXPECT_EQ(img.At(30, 16).a, 0);

    const std::string file = FindFontFile("DejaVuSans-Bold.ttf");
    ASSERT_FALSE(file.empty());
    FontFace face(file);
    Image text(64, 32);
    {
        Canvas c(text);
        c.Text(face, 20, 2, 24, "Hi", Paint::Solid(palette::Foam));
    }
    int ink = 0;
    // Counts pixels that are more than half covered, so faint edges alone cannot pass.
    for (std::uint8_t a : text.Alpha()) ink += a > 128;
    EXPECT_GT(ink, 40);
}

TEST(Canvas, HandsPicturesToTheWritersOpaqueOrWithAlpha) {
    Image img(3, 1);
    img.Set(0, 0, {255, 0, 0, 255});
    img.Set(1, 0, {1, 1, 1, 128}); // faint, near-black ink
    const writers::RgbaImage opaque = Opaque(img);
    EXPECT_EQ(opaque.At(0, 0).r, 255);
    EXPECT_EQ(opaque.At(1, 0).r, 8); // kept off the key
    EXPECT_EQ(opaque.At(2, 0).r, 0); // the key shows through the hole
    EXPECT_EQ(opaque.At(2, 0).a, 255);
    const writers::RgbaImage alpha = WithAlpha(img);
    EXPECT_EQ(alpha.At(1, 0).a, 128);
    // Near-black ink is raised here too, although the alpha is kept: green goes from 1 to 4.
    EXPECT_EQ(alpha.At(1, 0).g, 4);
    EXPECT_EQ(alpha.At(2, 0).a, 0);
    EXPECT_EQ(Opaque(img, palette::Panel).At(2, 0).b, palette::Panel.b);
}

TEST(Canvas, PathVerbsClipsAdditiveLightAndPicturesDrawnInto) {
    Image img(10, 10);
    {
        Canvas c(img);
        c.SetAntialias(false);
        c.MoveTo(0, 0); // the lower-left triangle
        c.LineTo(0, 10);
        c.LineTo(10, 10);
        c.ClosePath();
        c.Fill(Paint::Solid(palette::Rock));
        // Brackets the clip and the additive mode, so Restore ends both together.
        c.Save();
        c.Rect(0, 0, 5, 10);
        c.Clip();
        c.NewPath();
        c.SetAdditive(true);
        c.Rect(0, 0, 10, 10);
        c.Fill(Paint::Solid(Rgb{40, 40, 40}));
        c.Restore();
    }
    // Rock is 72, 80, 96, and the light adds 40 to each channel.
    EXPECT_EQ(img.At(1, 8), (Rgba{112, 120, 136, 255})); // rock plus the added light
    EXPECT_EQ(img.At(8, 9), (Rgba{72, 80, 96, 255}));    // outside the clip: rock alone
    EXPECT_EQ(img.At(8, 1), (Rgba{0, 0, 0, 0}));         // neither
    EXPECT_EQ(img.At(2, 1).r, 40);                       // the light over nothing

    Image copy(12, 12);
    {
        Canvas c(copy);
        c.Draw(img, 2, 2);
    }
    // The picture is drawn at 2, 2, so its pixel 1, 8 lands on 3, 10, and 1, 1 stays outside it.
    EXPECT_EQ(copy.At(3, 10), img.At(1, 8));
    EXPECT_EQ(copy.At(1, 1).a, 0);
}

} // namespace
} // namespace datagen::draw
