// PCM WAV files: the writer for the data set and a reader for checks.
#pragma once

#include "tools/datagen/core/Bytes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace datagen::synth {

// A 16-bit PCM signal, interleaved when it has two channels.
struct Pcm16 {
    std::uint32_t sampleRate = 22050;
    std::uint16_t channels = 1;
    std::vector<std::int16_t> samples;
    std::size_t Frames() const { return channels ? samples.size() / channels : 0; }
};

// A canonical RIFF/WAVE file: "fmt " chunk (PCM, 16 bits) then "data".
Bytes EncodeWav(const Pcm16& pcm);
// Reads a 16-bit PCM WAV back; nothing when it is not one.
std::optional<Pcm16> DecodeWav(const Bytes& file);

// Float samples in [-1, 1] to 16 bits, with triangular dither from a seeded generator; values
// past full scale are clamped (the masters keep their peaks well below it).
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples, std::uint64_t seed);
// Two channels interleaved.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& left, const std::vector<float>& right,
                                  std::uint64_t seed);

} // namespace datagen::synth
