/*
 * Loads a WAV file into a clip of the platform's audio and plays, stops or queries that clip. Load
 * reads the whole file into memory and hands the bytes to LoadWav. The playback calls do nothing
 * while the sound device is not ready or no clip is held. Each Sound is registered from
 * construction to destruction.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundList.h"
#include "engine/core/Log.h"
#include "engine/io/FileReader.h"
#include "platform/Platform.h"

#include <vector>

namespace {

constexpr int kWholeFile = -1; // a negative preload reads the whole file at Open

// The whole file, through the game's file access (game paths with '\' and letters in any
// case); false when it does not open.
bool ReadWholeFile(const String& path, std::vector<unsigned char>& out) {
    FileReader reader(path, kWholeFile);
    if (!reader.IsOpen()) return false;
    out.resize(static_cast<size_t>(reader.GetSize()));
    const int got = out.empty() ? 0 : reader.Read(out.data(), static_cast<unsigned>(out.size()));
    // Cut to the bytes that arrived, so a short read leaves no zero filler and a negative result
    // gives an empty buffer.
    out.resize(static_cast<size_t>(got > 0 ? got : 0));
    return true;
}

bool EndsWithMusicName(const String& path) {
    if (path.GetLength() < 3) return false;
    String ending = path.Right(3);
    ending.MakeLower();
    return ending == "mid" || ending == "rmi";
}

} // namespace

Sound::Sound() {
    RegisterSound(this);
}

Sound::~Sound() {
    Unload();
    UnregisterSound(this);
}

int Sound::Load(const String& path) {
    // The old clip goes first, so a failed load leaves the Sound empty instead of holding the
    // earlier file.
    Unload();
    if (path.IsEmpty()) return 0;
    // Only a mark: a "mid" or "rmi" file still goes to LoadWav like the others.
    m_bMusic = EndsWithMusicName(path) ? 1 : 0;
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(path, bytes)) {
        WriteLog("Sound::Load : cannot open \"" + path + "\"");
        return 0;
    }
    m_pClip = plat::Current().GetAudio().LoadWav(bytes.data(), bytes.size());
    if (!m_pClip) {
        WriteLog("Sound::Load : not a readable WAV file \"" + path + "\"");
        return 0;
    }
    m_bLoaded = 1;
    return 1;
}

int Sound::Unload() {
    if (!m_bLoaded) return 0;
    m_bLoaded = 0;
    m_pClip.reset();
    return 1;
}

void Sound::Play(int loop) {
    if (!IsSoundDeviceReady() || !m_pClip) return;
    plat::Current().GetAudio().Play(*m_pClip, loop != 0);
}

void Sound::Stop() {
    if (!IsSoundDeviceReady() || !m_pClip) return;
    plat::Current().GetAudio().Stop(*m_pClip);
}

int Sound::IsPlaying() const {
    if (!IsSoundDeviceReady() || !m_pClip) return 0;
    return plat::Current().GetAudio().IsPlaying(*m_pClip) ? 1 : 0;
}
