#include "platform/Wav.h"

#include <SDL.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

namespace plat {

namespace {

// SDL allocates each chunk it reads at the length the file claims, before reading it: a damaged
// file of a few hundred bytes could make it ask for gigabytes. The same bytes with every length
// cut to what the file holds decode the same (SDL reads no further than the file in any case);
// empty when no length needs cutting.
std::vector<uint8_t> WithChunksCut(const uint8_t* p, size_t size) {
    std::vector<uint8_t> cut;
    // The chunks start after "RIFF", its size and "WAVE", or after "WAVE" alone (SDL takes both).
    uint64_t at = 0;
    if (size >= 12 && std::memcmp(p, "RIFF", 4) == 0)
        at = 12;
    else if (size >= 4 && std::memcmp(p, "WAVE", 4) == 0)
        at = 4;
    else
        return cut;
    while (at + 8 <= size) {
        const uint64_t length = uint64_t{p[at + 4]} | uint64_t{p[at + 5]} << 8 |
                                uint64_t{p[at + 6]} << 16 | uint64_t{p[at + 7]} << 24;
        const uint64_t held = size - (at + 8);
        if (length > held) {
            cut.assign(p, p + size);
            for (int i = 0; i < 4; ++i)
                cut[static_cast<size_t>(at) + 4 + static_cast<size_t>(i)] =
                    static_cast<uint8_t>(held >> (8 * i));
            break;
        }
        at += 8 + length + (length & 1); // chunks are padded to an even size
    }
    return cut;
}

} // namespace

std::unique_ptr<Wav> Wav::Decode(const void* data, size_t size) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) return nullptr;
    const std::vector<uint8_t> cut = WithChunksCut(static_cast<const uint8_t*>(data), size);
    if (!cut.empty()) data = cut.data();
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return nullptr;
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &samples, &length)) {
        std::fprintf(stderr, "WAV could not be decoded: %s\n", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Wav> wav(new Wav);
    wav->m_pSamples = samples;
    wav->m_nFormat = spec.format;
    wav->m_nChannels = spec.channels;
    wav->m_nFrequency = spec.freq;
    const uint32_t frame = SDL_AUDIO_BITSIZE(spec.format) / 8u * spec.channels;
    wav->m_nSize = frame ? length - length % frame : 0;
    if (frame == 0 || spec.freq <= 0) {
        std::fputs("WAV could not be decoded: no sample layout\n", stderr);
        return nullptr;
    }
    return wav;
}

Wav::~Wav() {
    if (m_pSamples) SDL_FreeWAV(m_pSamples);
}

uint32_t Wav::LengthMs() const {
    const uint32_t frame = SDL_AUDIO_BITSIZE(m_nFormat) / 8u * static_cast<uint32_t>(m_nChannels);
    const uint64_t frames = m_nSize / frame;
    return static_cast<uint32_t>(frames * 1000u / static_cast<uint64_t>(m_nFrequency));
}

bool Wav::ConvertTo(uint16_t format, int channels, int frequency, std::vector<uint8_t>& out) const {
    SDL_AudioCVT cvt{};
    const int needed =
        SDL_BuildAudioCVT(&cvt, m_nFormat, static_cast<Uint8>(m_nChannels), m_nFrequency, format,
                          static_cast<Uint8>(channels), frequency);
    if (needed < 0) {
        std::fprintf(stderr, "sound cannot be converted: %s\n", SDL_GetError());
        return false;
    }
    // SDL converts in place and needs room for len_mult times the samples.
    const uint64_t capacity =
        uint64_t{m_nSize} *
        static_cast<uint64_t>(needed > 0 && cvt.len_mult > 0 ? cvt.len_mult : 1);
    if (capacity > kMaxConvertedBytes) {
        std::fputs("sound cannot be converted: too long for the device\n", stderr);
        return false;
    }
    try {
        out.assign(static_cast<size_t>(capacity ? capacity : 1), 0);
    } catch (const std::bad_alloc&) {
        std::fputs("sound cannot be converted: out of memory\n", stderr);
        return false;
    }
    if (m_nSize > 0) std::memcpy(out.data(), m_pSamples, m_nSize); // no samples: SDL gives null
    size_t length = m_nSize;
    if (needed > 0) {
        cvt.buf = out.data();
        cvt.len = static_cast<int>(m_nSize);
        if (SDL_ConvertAudio(&cvt) != 0) {
            std::fprintf(stderr, "sound cannot be converted: %s\n", SDL_GetError());
            return false;
        }
        if (cvt.len_cvt < 0 || static_cast<uint64_t>(cvt.len_cvt) > capacity) {
            std::fputs("sound cannot be converted: the result overran its buffer\n", stderr);
            return false;
        }
        length = static_cast<size_t>(cvt.len_cvt);
    }
    out.resize(length);
    return true;
}

} // namespace plat
