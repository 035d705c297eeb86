// A WAV file decoded into PCM samples by SDL. Decoding needs no audio device, so sounds load the
// same whether or not one is open; both back ends use it, so a file loads in tests exactly when
// it loads in the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace plat {

class Wav {
public:
    // Null when the bytes are not a WAV file SDL can decode (the reason goes to stderr).
    static std::unique_ptr<Wav> Decode(const void* data, size_t size);
    ~Wav();
    Wav(const Wav&) = delete;
    Wav& operator=(const Wav&) = delete;

    uint32_t LengthMs() const;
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
