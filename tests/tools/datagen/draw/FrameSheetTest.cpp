#include "tools/datagen/draw/FrameSheet.h"
#include "tools/datagen/draw/SpriteParts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace datagen::draw {
namespace {

TEST(FrameSheet, PlacesFramesOnShelvesAndReturnsTheirRecordsAtOnce) {
    FrameSheet sheet("Data\\Pic\\Test.tga", 38, 2);
    const writers::SprPicture a = sheet.Add(16, 10, [](Canvas&) {});
    const auto row = sheet.AddFrames(2, 10, 12, [](Canvas&, int) {});
    ASSERT_TRUE(a.rect && row[0].rect && row[1].rect);
    EXPECT_EQ(*a.rect, (writers::SprRect{0, 0, 15, 9}));
    EXPECT_EQ(*row[0].rect, (writers::SprRect{18, 0, 27, 11}));
    // The next frame does not fit beside: a new shelf below the tallest of the first.
    EXPECT_EQ(*row[1].rect, (writers::SprRect{0, 14, 9, 25}));
    EXPECT_EQ(a.file, "Data\\Pic\\Test.tga");
    EXPECT_EQ(a.keyFlag, 0u); // a TGA sheet carries its alpha plane: drawn unkeyed
    EXPECT_EQ(sheet.Width(), 28);
    EXPECT_EQ(sheet.Height(), 26);
    EXPECT_EQ(PictureWidth(row[1]), 10);
    EXPECT_EQ(PictureHeight(row[1]), 12);

    FrameSheet keyed("Data\\Pic\\Test.BMP");
    EXPECT_EQ(keyed.Add(4, 4, [](Canvas&) {}).keyFlag, 1u);
    EXPECT_THROW(FrameSheet("Data\\Pic\\Test.png"), std::invalid_argument);
    EXPECT_THROW(sheet.Add(39, 2, [](Canvas&) {}), std::invalid_argument);
}

TEST(FrameSheet, EachPainterDrawsInItsOwnFrameClippedToIt) {
    FrameSheet sheet("Data\\Pic\\Test.tga", 64, 2);
    const auto frames = sheet.AddFrames(2, 6, 6, [](Canvas& c, int k) {
        c.SetAntialias(false);
        c.Rect(-10, -10, 40, 40); // far larger than the frame
        c.Fill(Paint::Solid(k ? palette::Coral : palette::Kelp));
    });
    const Image img = sheet.Paint();
    ASSERT_EQ(img.Width(), 14);
    EXPECT_EQ(img.At(0, 0), (Rgba{48, 112, 64, 255}));
    EXPECT_EQ(img.At(5, 5), (Rgba{48, 112, 64, 255}));
    EXPECT_EQ(img.At(6, 0).a, 0); // the gap stays clear
    EXPECT_EQ(img.At(8, 3), (Rgba{232, 112, 96, 255}));
    EXPECT_EQ(sheet.Encode(), sheet.Encode()); // painted afresh, the same every time

    Manifest m;
    m.BeginModule("sheet");
    sheet.Declare(m);
    ASSERT_EQ(m.FilesOfKind(FileKind::Picture).size(), 1u);
    EXPECT_EQ(m.FilesOfKind(FileKind::Picture)[0].path, "Data\\Pic\\Test.tga");
}

TEST(SpriteParts, CentredAndHeadingLayersKeepTheKeysTheGameNeeds) {
    FrameSheet sheet("Data\\Pic\\Test.tga");
    const auto turn = sheet.AddFrames(8, 15, 9, [](Canvas&, int) {});
    const writers::SprLayer centred = CentredFrames({turn[0], turn[1]}, 0.1f, true);
    ASSERT_EQ(centred.offsets.size(), 1u);
    EXPECT_EQ(*centred.offsets[0], (writers::SprOffset{-7, -4}));
    EXPECT_EQ(centred.pictures.size(), 3u); // the loop's last key repeats the first frame

    const writers::SprLayer heading = HeadingFrames(turn, 0.7f);
    ASSERT_EQ(heading.pictures.size(), 9u);
    EXPECT_EQ(heading.pictures.back(), heading.pictures.front()); // 360 degrees is 0
    EXPECT_FLOAT_EQ(heading.pictureTimes.back(), 0.7f);           // the duration D
    EXPECT_FLOAT_EQ(heading.pictureTimes[4], 0.35f);              // 180 degrees
}

} // namespace
} // namespace datagen::draw
