#include "platform/Wav.h"

#include <SDL.h>

#include <climits>
#include <cstdio>

namespace plat {

std::unique_ptr<Wav> Wav::Decode(const void* data, size_t size) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) return nullptr;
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

} // namespace plat
