/*
 * Builds the file front to back in a string, with the sizes worked out first because the header
 * holds them ahead of the samples.
 */
#include "tests/support/Wav.h"

#include <cstdint>

namespace test {

namespace {
void Put(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
} // namespace

std::string MakeWav(int milliseconds, int frequency) {
    // 100 ms at 8000 Hz gives 800 frames and 1600 data bytes. The product is 32-bit and wraps
    // beyond about 536 seconds at that rate.
    const uint32_t frames = static_cast<uint32_t>(frequency) * milliseconds / 1000;
    const uint32_t dataSize = frames * 2;
    std::string out = "RIFF";
    Put(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2); // PCM
    Put(out, 1, 2); // mono
    Put(out, static_cast<uint32_t>(frequency), 4);
    Put(out, static_cast<uint32_t>(frequency) * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, dataSize, 4);
    // The level flips between -1024 and 1024 every 20 samples, so 8000 Hz gives a 200 Hz tone.
    for (uint32_t i = 0; i < frames; ++i) Put(out, (i / 20) % 2 ? 0x0400 : 0xFC00, 2);
    return out;
}

} // namespace test
