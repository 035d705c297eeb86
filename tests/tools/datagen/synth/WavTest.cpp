/*
 * Checks the way from float samples to a 16-bit WAV file and back. The header is compared byte by
 * byte at its fixed places, so an error shared by encoder and decoder cannot hide in the round
 * trip. Files that are damaged or in another format must be refused with an empty result, and the
 * conversion to 16 bits must clamp and repeat exactly for the same seed.
 */
#include "tools/datagen/synth/Wav.h"

#include <gtest/gtest.h>

#include <cstring>

namespace datagen::synth {
namespace {

std::uint32_t Le32(const Bytes& b, std::size_t at) {
    // The top byte is made unsigned before the shift, since a value of 0x80 or more moved up by 24
    // would not fit an int.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

TEST(Wav, WritesACanonicalPcmHeader) {
    // Four samples in two channels are two frames, and they take 8 bytes after the header of 44.
    Pcm16 pcm{44100, 2, {1, -1, 32767, -32768}};
    const Bytes file = EncodeWav(pcm);
    ASSERT_EQ(file.size(), 44u + 8u);
    EXPECT_EQ(std::memcmp(file.data(), "RIFF", 4), 0);
    // The RIFF size leaves out its own field and the tag before it, 8 bytes.
    EXPECT_EQ(Le32(file, 4), file.size() - 8);
    EXPECT_EQ(std::memcmp(file.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(Le32(file, 16), 16u);
    EXPECT_EQ(file[20] | (file[21] << 8), 1);  // PCM
    EXPECT_EQ(file[22] | (file[23] << 8), 2);  // channels
    EXPECT_EQ(Le32(file, 24), 44100u);         // rate
    EXPECT_EQ(Le32(file, 28), 44100u * 4);     // bytes per second
    EXPECT_EQ(file[32] | (file[33] << 8), 4);  // block
    EXPECT_EQ(file[34] | (file[35] << 8), 16); // bits
    EXPECT_EQ(std::memcmp(file.data() + 36, "data", 4), 0);
    EXPECT_EQ(Le32(file, 40), 8u);
    EXPECT_EQ(file[44], 1);
    // The second sample, -1, is FF FF in two's complement, at bytes 46 and 47.
    EXPECT_EQ(file[46], 0xFF);
    EXPECT_EQ(file[47], 0xFF);

    const auto back = DecodeWav(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sampleRate, 44100u);
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->samples, pcm.samples);
    EXPECT_EQ(back->Frames(), 2u);
}

TEST(Wav, RefusesWhatIsNotSixteenBitPcm) {
    const Bytes good = EncodeWav({22050, 1, {5, 6, 7}});
    Bytes notRiff = good;
    notRiff[0] = 'X';
    // The data chunk still announces 6 bytes, but only 2 are left.
    Bytes truncated(good.begin(), good.end() - 4);
    Bytes eightBit = good;
    eightBit[34] = 8;
    Bytes float32 = good;
    // Format tag 3 means floating-point samples.
    float32[20] = 3;
    for (const Bytes* b : {&notRiff, &truncated, &eightBit, &float32}) EXPECT_FALSE(DecodeWav(*b));
    EXPECT_FALSE(DecodeWav(Bytes{}));
}

TEST(Wav, QuantisesWithinOneStepAndClampsPastFullScale) {
    const std::vector<float> in{0.0f, 0.5f, -0.5f, 1.5f, -1.5f, 1.0f};
    const std::vector<std::int16_t> out = ToPcm16(in, 7);
    // Dither may move even a zero sample by one step, so the limits here leave a little room.
    EXPECT_LE(std::abs(out[0]), 1);
    EXPECT_NEAR(out[1], 16384, 2);
    EXPECT_NEAR(out[2], -16384, 2);
    EXPECT_GE(out[3], 32766);
    EXPECT_LE(out[4], -32766);
    EXPECT_EQ(ToPcm16(in, 7), out); // the dither is seeded
    // Given two channels, the result is interleaved with left first: two frames make four samples.
    const std::vector<std::int16_t> stereo = ToPcm16({0.25f, 0.25f}, {-0.25f, -0.25f}, 1);
    ASSERT_EQ(stereo.size(), 4u);
    EXPECT_GT(stereo[0], 0);
    EXPECT_LT(stereo[1], 0);
}

} // namespace
} // namespace datagen::synth
