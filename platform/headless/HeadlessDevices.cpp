/*
 * Replaces hardware with in-memory state that a test changes and the game reads through the device
 * interfaces. Plugging or unplugging a pad only edits the attached list; the slots catch up when
 * Open or Read runs Refresh. Audio keeps the start tick of each play in its clip and works out
 * from the clock whether it still sounds, so nothing runs between calls. The clipboard stores
 * UTF-8 and converts when game text goes in or out.
 */
#include "platform/headless/HeadlessDevices.h"

#include "platform/GameText.h"
#include "platform/Wav.h"

#include <algorithm>

namespace plat {

// --- Controllers ------------------------------------------------------------------------------

HeadlessControllers::Pad* HeadlessControllers::Find(int device) {
    for (Pad& p : m_Attached)
        if (p.device == device) return &p;
    return nullptr;
}

const HeadlessControllers::Pad* HeadlessControllers::Find(int device) const {
    return const_cast<HeadlessControllers*>(this)->Find(device);
}

void HeadlessControllers::Plug(int device, const ControllerState& state) {
    // An id already attached keeps its state and its counters.
    if (Find(device)) return;
    m_Attached.push_back({device, state, 0, 0});
}

void HeadlessControllers::Unplug(int device) {
    std::erase_if(m_Attached, [device](const Pad& p) { return p.device == device; });
}

void HeadlessControllers::SetState(int device, const ControllerState& state) {
    if (Pad* p = Find(device)) p->state = state;
}

void HeadlessControllers::FailOpens(int device, int times) {
    if (Pad* p = Find(device)) p->failOpens = times;
}

int HeadlessControllers::OpenAttempts(int device) const {
    const Pad* p = Find(device);
    return p ? p->attempts : 0;
}

void HeadlessControllers::Refresh() {
    std::vector<int> attached;
    for (const Pad& p : m_Attached) attached.push_back(p.device);
    m_Slots.Sync(
        attached,
        [this](int, int device) {
            // Used unchecked: this relies on Sync offering only ids from the list just built.
            // After FailOpens(id, 2) two attempts are refused and the third succeeds, each of them
            // counted.
            Pad* p = Find(device);
            ++p->attempts;
            if (p->failOpens > 0) {
                --p->failOpens;
                return false;
            }
            return true;
        },
        [](int) {});
}

int HeadlessControllers::Open() {
    if (!m_bOpen) {
        m_bOpen = true;
        Refresh();
    }
    return m_Slots.Count();
}

void HeadlessControllers::Close() {
    m_Slots.Clear([](int) {});
    m_bOpen = false;
}

bool HeadlessControllers::Read(int slot, ControllerState& out) {
    if (!m_bOpen) return false;
    // Syncing on each read lets a plug or unplug show up without closing and reopening.
    Refresh();
    const Pad* p = Find(m_Slots.DeviceAt(slot));
    if (!p) return false;
    out = p->state;
    return true;
}

// --- Audio ------------------------------------------------------------------------------------

class HeadlessAudio::Clip : public SoundClip {
public:
    Clip(const HeadlessAudio* owner, uint32_t lengthMs) : SoundClip(owner, lengthMs) {}

    struct Instance {
        uint32_t start;
        bool loop;
        unsigned opening;
    };
    std::vector<Instance> m_Instances;
};

bool HeadlessAudio::Open() {
    if (!m_bOpen && m_bAvailable) {
        m_bOpen = true;
        // Instances stay in their clip after Close; the new number keeps those of an earlier
        // opening from counting as playing.
        ++m_nOpenings;
    }
    return m_bOpen;
}

void HeadlessAudio::Close() {
    m_bOpen = false;
}

std::unique_ptr<SoundClip> HeadlessAudio::LoadWav(const void* data, size_t size) {
    // Decoded as the game decodes it, so a file loads here exactly when it would there.
    const auto wav = Wav::Decode(data, size);
    if (!wav) return nullptr;
    return std::make_unique<Clip>(this, wav->LengthMs());
}

void HeadlessAudio::Play(SoundClip& clip, bool loop) {
    // The owner check also guards the downcast below: LoadWav makes its clips as Clip, with this
    // output as owner.
    if (!m_bOpen || clip.Owner() != this) return;
    const uint32_t now = m_Clock();
    static_cast<Clip&>(clip).m_Instances.push_back({now, loop, m_nOpenings});
    m_Plays.push_back({&clip, loop, now});
}

void HeadlessAudio::Stop(SoundClip& clip) {
    if (!m_bOpen || clip.Owner() != this) return;
    static_cast<Clip&>(clip).m_Instances.clear();
}

bool HeadlessAudio::IsPlaying(const SoundClip& clip) {
    if (!m_bOpen || clip.Owner() != this) return false;
    const uint32_t now = m_Clock();
    const auto& instances = static_cast<const Clip&>(clip).m_Instances;
    return std::any_of(instances.begin(), instances.end(), [&](const Clip::Instance& i) {
        // Unsigned subtraction holds across a wrap of the clock: from 0xFFFFFFF0 to 0x10 is 32 ms.
        // A 500 ms clip still plays at 499 ms elapsed and no longer at 500.
        return i.opening == m_nOpenings && (i.loop || now - i.start < clip.LengthMs());
    });
}

// --- Clipboard --------------------------------------------------------------------------------

bool HeadlessClipboard::SetText(std::string_view gameText) {
    m_Utf8 = Utf8FromGameBytes(gameText);
    return true;
}

bool HeadlessClipboard::GetText(std::string& out) {
    out = GameTextFromClipboard(m_Utf8);
    // False when the conversion leaves no text; out has been overwritten by then.
    return !out.empty();
}

} // namespace plat
