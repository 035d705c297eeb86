// Audio output: sounds decoded from WAV files, played once or looped, overlapping freely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace plat {

class AudioOutput;

// One decoded sound. It belongs to the output that loaded it; the others ignore it.
class SoundClip {
public:
    virtual ~SoundClip() = default;
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    // Length of one pass, in milliseconds.
    uint32_t LengthMs() const { return m_nLengthMs; }
    const AudioOutput* Owner() const { return m_pOwner; }

protected:
    SoundClip(const AudioOutput* owner, uint32_t lengthMs)
        : m_pOwner(owner), m_nLengthMs(lengthMs) {}

private:
    const AudioOutput* m_pOwner;
    uint32_t m_nLengthMs;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Opens the output device; false when there is none (the game then runs silent).
    virtual bool Open() = 0;
    // Stops everything and closes the device. Clips stay valid, and silent.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Decodes a WAV file held in memory. This never needs the device: a sound loads the same
    // with or without one (it is made playable once a device is open). Null when the bytes are
    // not a WAV file that can be decoded.
    virtual std::unique_ptr<SoundClip> LoadWav(const void* data, size_t size) = 0;
    // Starts a new instance of the clip, alongside any already playing (of it or of others);
    // looped instances play until stopped. Silent while the device is closed.
    virtual void Play(SoundClip& clip, bool loop) = 0;
    // Silences at once every playing instance of the clip.
    virtual void Stop(SoundClip& clip) = 0;
    // True while some instance of the clip is sounding.
    virtual bool IsPlaying(const SoundClip& clip) = 0;
};

} // namespace plat
