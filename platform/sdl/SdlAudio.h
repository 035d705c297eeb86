// Audio through SDL2_mixer. Every sound, music included, is a chunk played on a mixer channel,
// so any number of sounds (and instances of one sound) overlap; the mixer starts with
// kChannels channels and doubles them, up to kMaxChannels, when all are busy.
#pragma once

#include "platform/Audio.h"

namespace plat {

class SdlAudio : public AudioOutput {
public:
    static constexpr int kChannels = 64;
    static constexpr int kMaxChannels = 1024;

    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Open() override;
    void Close() override;
    bool IsOpen() const override { return m_bOpen; }
    std::unique_ptr<SoundClip> LoadWav(const void* data, size_t size) override;
    void Play(SoundClip& clip, bool loop) override;
    void Stop(SoundClip& clip) override;
    bool IsPlaying(const SoundClip& clip) override;

    // Mixer channels allocated now, and of those the ones sounding (0 while closed).
    int ChannelCount() const;
    int PlayingChannels() const;

private:
    class Clip;
    // The clip as this output's own, or null when another output loaded it.
    const Clip* Mine(const SoundClip& clip) const;

    bool m_bOpen = false;
    unsigned m_nDevice = 0; // counts openings: a chunk is made for one opening's format
    int m_nFrequency = 0;
    uint16_t m_nFormat = 0;
    int m_nChannelsOut = 0;
    bool m_bDropLogged = false;
};

} // namespace plat
