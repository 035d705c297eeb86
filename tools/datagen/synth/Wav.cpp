/*
 * Turns 16-bit samples into the bytes of a WAV file and back, and float signals into such samples.
 * ToPcm16 runs each value through Quantise with one generator made from the seed, and EncodeWav
 * puts samples behind a 44-byte header. DecodeWav walks a file chunk by chunk and gives nothing
 * unless a 16-bit PCM format comes before the samples.
 */
#include "tools/datagen/synth/Wav.h"

#include "tools/datagen/synth/Rng.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace datagen::synth {

Bytes EncodeWav(const Pcm16& pcm) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(pcm.channels * 2);
    ByteWriter w;
    w.Raw("RIFF");
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the "fmt " chunk and 8
    // for the "data" header, so 100 mono samples give 236.
    w.U32(36 + dataBytes);
    w.Raw("WAVE");
    w.Raw("fmt ");
    w.U32(16);
    w.U16(1); // PCM
    w.U16(pcm.channels);
    w.U32(pcm.sampleRate);
    w.U32(pcm.sampleRate * blockAlign);
    w.U16(blockAlign);
    w.U16(16);
    w.Raw("data");
    w.U32(dataBytes);
    for (std::int16_t s : pcm.samples) w.U16(static_cast<std::uint16_t>(s));
    return w.Take();
}

namespace {

std::uint32_t Le32(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t Le16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

} // namespace

std::optional<Pcm16> DecodeWav(const Bytes& file) {
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 ||
        std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    Pcm16 pcm;
    bool bFormat = false;
    std::size_t at = 12;
    while (at + 8 <= file.size()) {
        const std::uint32_t size = Le32(file, at + 4);
        const std::size_t body = at + 8;
        // Comparing with the bytes left, instead of adding size to body, keeps a huge size from
        // wrapping; the loop condition holds body to the file size at most.
        if (size > file.size() - body) return std::nullopt;
        if (std::memcmp(file.data() + at, "fmt ", 4) == 0) {
            if (size < 16 || Le16(file, body) != 1 || Le16(file, body + 14) != 16)
                return std::nullopt;
            pcm.channels = Le16(file, body + 2);
            pcm.sampleRate = Le32(file, body + 4);
            bFormat = pcm.channels > 0;
        } else if (std::memcmp(file.data() + at, "data", 4) == 0) {
            if (!bFormat) return std::nullopt;
            pcm.samples.resize(size / 2);
            for (std::size_t i = 0; i < pcm.samples.size(); ++i)
                pcm.samples[i] = static_cast<std::int16_t>(Le16(file, body + 2 * i));
            return pcm;
        }
        // Chunks are padded to an even length: one of 5 bytes whose body starts at 20 puts the
        // next header at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

namespace {

std::int16_t Quantise(float v, Rng& rng) {
    const float dither = (rng.Uniform() - rng.Uniform()); // one step, triangular
    const float scaled = std::clamp(v, -1.0f, 1.0f) * 32767.0f + dither;
    // Dither can pass full scale after the first clamp: 32767 + 0.8 rounds to 32768, which 16 bits
    // cannot hold.
    return static_cast<std::int16_t>(std::clamp(std::lround(scaled), -32768L, 32767L));
}

} // namespace

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples, std::uint64_t seed) {
    Rng rng(seed);
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) out[i] = Quantise(samples[i], rng);
    return out;
}

std::vector<std::int16_t> ToPcm16(const std::vector<float>& left, const std::vector<float>& right,
                                  std::uint64_t seed) {
    Rng rng(seed);
    // The longer channel loses its tail: 5 and 3 samples give 3 frames, 6 values.
    const std::size_t n = std::min(left.size(), right.size());
    std::vector<std::int16_t> out(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        out[2 * i] = Quantise(left[i], rng);
        out[2 * i + 1] = Quantise(right[i], rng);
    }
    return out;
}

} // namespace datagen::synth
