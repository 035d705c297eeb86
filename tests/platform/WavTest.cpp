// WAV decoding and the conversion of the samples for a device, on files made in memory.
#include "platform/Wav.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Wav.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using plat::Wav;

TEST(Wav, ConvertsForTheDeviceWithinTheLimit) {
    const std::string bytes = test::MakeWav(250, 8000);
    const auto wav = Wav::Decode(bytes.data(), bytes.size());
    ASSERT_NE(wav, nullptr);
    std::vector<uint8_t> out;
    constexpr uint16_t kSigned16 = 0x8010; // SDL's number, little-endian
    ASSERT_TRUE(wav->ConvertTo(kSigned16, 2, 44100, out));
    // A quarter of a second of stereo 16-bit frames, give or take the resampler's edge.
    EXPECT_NEAR(static_cast<double>(out.size()), 44100 / 4 * 4, 64);
    EXPECT_EQ(out.size() % 4, 0u);

    const std::string slowBytes = test::MakeWav(30 * 60 * 1000, 1);
    const auto slow = Wav::Decode(slowBytes.data(), slowBytes.size());
    ASSERT_NE(slow, nullptr);
    EXPECT_FALSE(slow->ConvertTo(kSigned16, 2, 44100, out));
}

// A data chunk whose length claims gigabytes (a damaged file of a few hundred bytes) decodes to
// the samples the file holds, and takes no more memory for them: here under a limit of 256 MiB
// more than the process has. The same holds for the form without the "RIFF" header, which SDL
// reads too.
TEST(Wav, AChunkClaimingGigabytesDecodesWhatTheFileHolds) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory cannot live under an address-space limit";
#else
    std::string riff = test::MakeWav(100, 8000);
    riff.replace(40, 4, std::string("\x00\x00\x00\xF0", 4)); // the data chunk's length
    for (const std::string& bytes : {riff, riff.substr(8)}) {
        const test::ChildResult child = test::RunInChild([&] {
            long pages = 0;
            if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
                std::fclose(f);
            }
            const rlim_t room =
                static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) +
                (rlim_t{256} << 20);
            const rlimit limit{room, room};
            if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
            const auto wav = Wav::Decode(bytes.data(), bytes.size());
            _exit(wav && wav->LengthMs() == 100 ? 0 : 1);
        });
        ASSERT_TRUE(child.exited);
        EXPECT_EQ(child.code, 0) << bytes.substr(0, 4);
    }
#endif
}

} // namespace
