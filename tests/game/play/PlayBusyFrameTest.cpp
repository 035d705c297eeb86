// The busy frame of the combat benchmark, drawn by the play scene: its checksum is stored, so
// that any change to what the frame shows or to the order it is drawn in shows here (additive
// glows over one another saturate, so a changed order changes pixels). On a mismatch the frame
// is written as a BMP to look at.
#include "engine/gfx/BlitRows.h"
#include "tests/game/support/BusyPlayFrame.h"
#include "tests/support/BuildFolders.h"
#include "tests/support/ComposedFrame.h"
#include "tests/support/DumpBmp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

uint64_t Checksum(test::BusyPlayFrame& busy) {
    Gf2D& gf = busy.Play().Run().m_Gf2D;
    return test::FrameChecksum(gf.GetPixels(), 640, 480, 640);
}

// The frame after three steps, with the benchmark's 3000 glows (where they pile up they turn
// white) and with 300 (the background shows between them everywhere).
struct Case {
    int particles;
    uint64_t checksum;
    const char* name;
};
constexpr Case kCases[] = {
    {300, 0x5a88fa436837decc, "busy-play-frame-300.bmp"},
    {test::BusyPlayFrame::kParticles, 0xe2d4a150c7cc1962, "busy-play-frame.bmp"},
};

TEST(PlayBusyFrame, DrawsItsStoredPixels) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.particles);
        test::BusyPlayFrame busy(c.particles);
        for (int i = 0; i < 3; ++i) {
            busy.Simulate();
            busy.Draw();
        }
        EXPECT_EQ(busy.Scene().m_Particles.GetCount(), c.particles);
        const uint64_t sum = Checksum(busy);
        if (sum != c.checksum) {
            const std::string path = (test::OutputFolder() / c.name).string();
            Gf2D& gf = busy.Play().Run().m_Gf2D;
            test::DumpBmp(path, gf.GetPixels(), 640, 480, 640);
            ADD_FAILURE() << "frame checksum 0x" << std::hex << sum << ", written to " << path;
        }
        // The same frame drawn again over it (the water covers the screen), and drawn with the
        // eight-pixel steps.
        busy.Draw();
        EXPECT_EQ(Checksum(busy), sum);
        gfx::SetWideVectors(false);
        busy.Draw();
        gfx::SetWideVectors(true);
        EXPECT_EQ(Checksum(busy), sum);
    }
}

} // namespace
