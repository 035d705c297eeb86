// The sound loader on arbitrary file content: Sound::Load reads the file through the game's file
// access and decodes it as a WAV file; then every decoded sound is converted the way a clip is
// made playable, for each device layout the mixer may open with. A sound loads exactly when the
// decoder accepts the bytes, and a conversion gives whole sample frames of the device's layout.
// SDL, which decodes and converts, is not instrumented: every byte it hands over is read here,
// so that a length it overstated shows up as a read past the end of the buffer.
#include "engine/audio/Sound.h"
#include "fuzz/Check.h"
#include "fuzz/MemoryFile.h"
#include "fuzz/Quiet.h"
#include "platform/Wav.h"

#include <cstdint>
#include <vector>

namespace {

struct DeviceLayout {
    uint16_t format; // SDL's number: bits in the low byte, 0x8000 signed, 0x0100 float
    int channels;
    int frequency;
};

// Signed 16-bit stereo at 44.1 kHz is what the mixer asks for; the others are what a device may
// give instead.
constexpr DeviceLayout kDevices[] = {{0x8010, 2, 44100}, {0x8120, 2, 48000}, {0x0008, 1, 22050}};

unsigned Sum(const uint8_t* p, size_t n) {
    unsigned sum = 0;
    for (size_t i = 0; i < n; ++i) sum += p[i];
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::InstallQuiet(), true);
    (void)quiet;
    static fuzz::MemoryFile file;
    file.Set(data, size);
    Sound sound;
    const int loaded = sound.Load(String(file.Path().c_str()));
    const std::unique_ptr<plat::Wav> wav = plat::Wav::Decode(data, size);
    fuzz::Check((loaded == 1) == (wav != nullptr));
    fuzz::Check((loaded == 1) == (sound.m_pClip != nullptr));
    if (!wav) return 0;
    fuzz::Check(sound.m_pClip->LengthMs() == wav->LengthMs());
    const size_t frame = (wav->Format() & 0xFFu) / 8u * static_cast<size_t>(wav->Channels());
    fuzz::Check(frame > 0 && wav->Size() % frame == 0);
    volatile unsigned sink = Sum(wav->Samples(), wav->Size());

    std::vector<uint8_t> out;
    const uint64_t frames = wav->Size() / frame;
    for (const DeviceLayout& d : kDevices) {
        // A long sound converts like a short one, only slower: those that would pass 1 MiB are
        // left out, so that the target keeps its speed (the limit itself has a unit test).
        const uint64_t outFrame = (d.format & 0xFFu) / 8u * static_cast<uint64_t>(d.channels);
        if (frames * static_cast<uint64_t>(d.frequency) / static_cast<uint64_t>(wav->Frequency()) *
                outFrame >
            (uint64_t{1} << 20))
            continue;
        if (!wav->ConvertTo(d.format, d.channels, d.frequency, out)) continue;
        fuzz::Check(out.size() <= plat::Wav::kMaxConvertedBytes && out.capacity() > 0);
        fuzz::Check(out.size() % outFrame == 0);
        sink = sink + Sum(out.data(), out.size());
    }
    return 0;
}
