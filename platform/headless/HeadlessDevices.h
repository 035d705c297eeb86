// The headless back end's devices: scripted pads, a silent audio output that keeps time with the
// virtual clock, and a clipboard held in memory.
#pragma once

#include "platform/Audio.h"
#include "platform/Clipboard.h"
#include "platform/Controllers.h"
#include "platform/PadSlots.h"

#include <functional>
#include <string>
#include <vector>

namespace plat {

// Pads a test plugs in, moves and unplugs. They fill the slots exactly as real pads do.
class HeadlessControllers : public Controllers {
public:
    // --- Script -------------------------------------------------------------------------------
    // Plugs in a pad with an id of the test's choosing (ids are the order pads were attached).
    void Plug(int device, const ControllerState& state = {});
    void Unplug(int device);
    void SetState(int device, const ControllerState& state);
    // The next `times` attempts to open the pad fail, as with a broken device.
    void FailOpens(int device, int times);
    int OpenAttempts(int device) const;
    bool IsOpen() const { return m_bOpen; }
    int DeviceAt(int slot) const { return m_Slots.DeviceAt(slot); }

    // --- Controllers --------------------------------------------------------------------------
    int Open() override;
    void Close() override;
    bool Read(int slot, ControllerState& out) override;

private:
    struct Pad {
        int device = 0;
        ControllerState state;
        int failOpens = 0;
        int attempts = 0;
    };
    Pad* Find(int device);
    const Pad* Find(int device) const;
    void Refresh();

    std::vector<Pad> m_Attached;
    PadSlots m_Slots;
    bool m_bOpen = false;
};

// An output that makes no sound but keeps track of what would sound: an instance of a clip
// plays for the clip's own length on the virtual clock, a looped one until it is stopped.
class HeadlessAudio : public AudioOutput {
public:
    struct PlayRecord {
        const SoundClip* clip;
        bool loop;
        uint32_t tick;
    };

    explicit HeadlessAudio(std::function<uint32_t()> clock) : m_Clock(std::move(clock)) {}

    // When false, Open fails as without sound hardware.
    void SetDeviceAvailable(bool available) { m_bAvailable = available; }
    // Every play made while open, in order.
    const std::vector<PlayRecord>& Plays() const { return m_Plays; }

    bool Open() override;
    void Close() override;
    bool IsOpen() const override { return m_bOpen; }
    std::unique_ptr<SoundClip> LoadWav(const void* data, size_t size) override;
    void Play(SoundClip& clip, bool loop) override;
    void Stop(SoundClip& clip) override;
    bool IsPlaying(const SoundClip& clip) override;

private:
    class Clip;

    std::function<uint32_t()> m_Clock;
    bool m_bAvailable = true;
    bool m_bOpen = false;
    unsigned m_nOpenings = 0; // instances of an earlier opening were stopped by Close
    std::vector<PlayRecord> m_Plays;
};

// The "system" clipboard of a test, holding UTF-8 as a real one does.
class HeadlessClipboard : public Clipboard {
public:
    void SetSystemText(std::string utf8) { m_Utf8 = std::move(utf8); }
    const std::string& SystemText() const { return m_Utf8; }

    bool SetText(std::string_view gameText) override;
    bool GetText(std::string& out) override;

private:
    std::string m_Utf8;
};

} // namespace plat
