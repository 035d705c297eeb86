// A whole frame composed headless and presented: its checksum is stored, so that any change to
// what the blitters draw shows here. On a mismatch the frame is written as a BMP to look at.
#include "tests/support/ComposedFrame.h"
#include "engine/gfx/BlitRows.h"
#include "tests/support/BuildFolders.h"
#include "tests/support/DumpBmp.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr uint64_t kFrameChecksum = 0x451732530af1bd93;

TEST(ComposedFrame, MatchesItsStoredChecksum) {
    auto& sys = test::InstallHeadlessWindow();
    Gf2D gf;
    ASSERT_EQ(gf.Create(0), 1);
    const test::ComposedFrame frame;
    frame.Draw(gf);
    ASSERT_EQ(gf.Present(), 1);
    ASSERT_EQ(sys.FrameCount(), 1);
    const uint64_t sum = test::FrameChecksum(sys.LastFrame().data(), 640, 480, 640);
    if (sum != kFrameChecksum) {
        const std::string path = (test::OutputFolder() / "composed-frame.bmp").string();
        test::DumpBmp(path, sys.LastFrame().data(), 640, 480, 640);
        ADD_FAILURE() << "frame checksum 0x" << std::hex << sum << ", written to " << path;
    }
    // Drawing it again onto the same picture gives the same frame: the cached runs that the
    // second draw uses change nothing, and nor do the eight-pixel steps in place of sixteen.
    frame.Draw(gf);
    EXPECT_EQ(test::FrameChecksum(gf.GetPixels(), 640, 480, 640), sum);
    gfx::SetWideVectors(false);
    frame.Draw(gf);
    gfx::SetWideVectors(true);
    EXPECT_EQ(test::FrameChecksum(gf.GetPixels(), 640, 480, 640), sum);
}

} // namespace
