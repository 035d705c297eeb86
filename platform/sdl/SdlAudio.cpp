#include "platform/sdl/SdlAudio.h"

#include "platform/Report.h"
#include "platform/Wav.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <vector>

namespace plat {

// A decoded WAV and, once a device is open, the chunk made from it in the device's format. The
// decoded samples are kept only until the chunk exists.
class SdlAudio::Clip : public SoundClip {
public:
    Clip(const SdlAudio* owner, std::unique_ptr<Wav> wav)
        : SoundClip(owner, wav->LengthMs()), m_pWav(std::move(wav)) {}
    ~Clip() override { FreeChunk(); }

    // The chunk for the device opened as number `device`; null when it cannot be made.
    Mix_Chunk* ChunkFor(unsigned device, int frequency, uint16_t format, int channels) {
        if (m_pChunk && m_nDevice == device) return m_pChunk;
        FreeChunk();
        if (!m_pWav) return nullptr; // made for an earlier opening of the device
        // The buffer keeps room for at least one byte, so the chunk never points at nothing.
        if (m_pWav->ConvertTo(format, channels, frequency, m_Buffer))
            m_pChunk = Mix_QuickLoad_RAW(m_Buffer.data(), static_cast<Uint32>(m_Buffer.size()));
        if (!m_pChunk) {
            FreeChunk();
            return nullptr;
        }
        m_nDevice = device;
        m_pWav.reset();
        return m_pChunk;
    }

    // The chunk as it is now, for matching against what the channels play.
    const Mix_Chunk* Chunk(unsigned device) const {
        return m_nDevice == device ? m_pChunk : nullptr;
    }

private:
    void FreeChunk() {
        // Mix_FreeChunk halts every channel still playing the chunk; the samples are ours.
        if (m_pChunk) Mix_FreeChunk(m_pChunk);
        m_pChunk = nullptr;
        m_Buffer.clear();
        m_Buffer.shrink_to_fit();
    }

    std::unique_ptr<Wav> m_pWav;
    Mix_Chunk* m_pChunk = nullptr;
    std::vector<uint8_t> m_Buffer; // the samples in the device's layout, which the chunk plays
    unsigned m_nDevice = 0;
};

SdlAudio::~SdlAudio() {
    Close();
}

bool SdlAudio::Open() {
    if (m_bOpen) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ReportFailure(std::string("No audio device: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        ReportFailure(std::string("No audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    int channels = 0;
    Mix_QuerySpec(&m_nFrequency, &m_nFormat, &channels);
    m_nChannelsOut = channels;
    ++m_nDevice;
    m_bOpen = true;
    m_bDropLogged = false;
    return true;
}

void SdlAudio::Close() {
    if (!m_bOpen) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_bOpen = false;
}

int SdlAudio::ChannelCount() const {
    return m_bOpen ? Mix_AllocateChannels(-1) : 0;
}

int SdlAudio::PlayingChannels() const {
    return m_bOpen ? Mix_Playing(-1) : 0;
}

std::unique_ptr<SoundClip> SdlAudio::LoadWav(const void* data, size_t size) {
    std::unique_ptr<Wav> wav = Wav::Decode(data, size);
    if (!wav) return nullptr;
    auto clip = std::make_unique<Clip>(this, std::move(wav));
    // Made now when it can be, so a first play does not convert.
    if (m_bOpen) clip->ChunkFor(m_nDevice, m_nFrequency, m_nFormat, m_nChannelsOut);
    return clip;
}

const SdlAudio::Clip* SdlAudio::Mine(const SoundClip& clip) const {
    return clip.Owner() == this ? static_cast<const Clip*>(&clip) : nullptr;
}

void SdlAudio::Play(SoundClip& clip, bool loop) {
    if (!m_bOpen || !Mine(clip)) return;
    Mix_Chunk* chunk =
        static_cast<Clip&>(clip).ChunkFor(m_nDevice, m_nFrequency, m_nFormat, m_nChannelsOut);
    if (!chunk || chunk->alen == 0) return; // nothing to hear
    const int loops = loop ? -1 : 0;
    if (Mix_PlayChannel(-1, chunk, loops) >= 0) return;
    // Every channel is busy: grow the mixer once and try again.
    const int channels = Mix_AllocateChannels(-1);
    if (Mix_Playing(-1) >= channels && channels < kMaxChannels) {
        Mix_AllocateChannels(channels * 2 < kMaxChannels ? channels * 2 : kMaxChannels);
        if (Mix_PlayChannel(-1, chunk, loops) >= 0) return;
    }
    if (!m_bDropLogged) {
        std::fprintf(stderr, "sound not played (%d mixer channels): %s\n", channels,
                     Mix_GetError());
        m_bDropLogged = true;
    }
}

void SdlAudio::Stop(SoundClip& clip) {
    const Clip* mine = Mine(clip);
    if (!m_bOpen || !mine) return;
    const Mix_Chunk* chunk = mine->Chunk(m_nDevice);
    if (!chunk) return;
    const int channels = Mix_AllocateChannels(-1);
    for (int ch = 0; ch < channels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) Mix_HaltChannel(ch);
}

bool SdlAudio::IsPlaying(const SoundClip& clip) {
    const Clip* mine = Mine(clip);
    if (!m_bOpen || !mine) return false;
    const Mix_Chunk* chunk = mine->Chunk(m_nDevice);
    if (!chunk) return false;
    // A channel keeps its last chunk after it has finished, so only a playing channel counts.
    const int channels = Mix_AllocateChannels(-1);
    for (int ch = 0; ch < channels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
    return false;
}

} // namespace plat
