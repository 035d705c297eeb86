// A WAV file decoded into PCM samples by SDL. Decoding needs no audio device, so sounds load the
// same whether or not one is open; both back ends use it, so a file loads in tests exactly when
// it loads in the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

class Wav {
public:
    // Null when the bytes are not a WAV file SDL can decode (the reason goes to stderr).
    static std::unique_ptr<Wav> Decode(const void* data, size_t size);
    ~Wav();
    Wav(const Wav&) = delete;
    Wav& operator=(const Wav&) = delete;

    // Converted samples take at most this many bytes: a file that would need more (a very low
    // sample rate multiplies the samples many times) is refused rather than allocated.
    static constexpr size_t kMaxConvertedBytes = size_t{256} << 20;

    uint32_t LengthMs() const;
    // The samples in a device's layout (SDL's numbers, as below) into out, whose capacity stays
    // at least one byte; false, with a line on stderr, when SDL cannot convert them or they
    // would pass kMaxConvertedBytes.
    bool ConvertTo(uint16_t format, int channels, int frequency, std::vector<uint8_t>& out) const;
    // The samples and their layout, in SDL's numbers (SDL_AudioFormat, channels, frames per
    // second); the size holds whole sample frames only.
    const uint8_t* Samples() const { return m_pSamples; }
    uint32_t Size() const { return m_nSize; }
    uint16_t Format() const { return m_nFormat; }
    int Channels() const { return m_nChannels; }
    int Frequency() const { return m_nFrequency; }

private:
    Wav() = default;

    uint8_t* m_pSamples = nullptr; // SDL's buffer, freed with SDL_FreeWAV
    uint32_t m_nSize = 0;
    uint16_t m_nFormat = 0;
    int m_nChannels = 0;
    int m_nFrequency = 0;
};

} // namespace plat
