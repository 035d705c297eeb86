// A sound effect or piece of music loaded from a WAV file: played once or looping, stopped,
// asked whether it is playing. Every play starts a new instance that overlaps the ones already
// sounding, of this sound or of others. Callers play sounds only while the framework's sound
// switch is on; that test is theirs.
//
// Loading never needs the audio device, so a sound loads the same in a silent run; Play, Stop
// and IsPlaying do nothing (or answer 0) until the device is ready. Every Sound registers
// itself, so that the device can unload all of them when it shuts down.
#pragma once

#include "engine/core/String.h"
#include "platform/Audio.h"

#include <memory>

class Sound {
public:
    Sound();
    ~Sound(); // unloads, which also silences it
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Loads the WAV file at the game path (a missing file or one that is not a WAV: 0, and the
    // sound stays unloaded, with a line in the log). Loading again replaces the old sound.
    int Load(const String& path);
    // 1 when something was unloaded.
    int Unload();
    // loop nonzero: plays until Stop; else once.
    void Play(int loop);
    // Silences every instance of this sound at once.
    void Stop();
    int IsPlaying() const;

    int m_bLoaded = 0;
    std::unique_ptr<plat::SoundClip> m_pClip;
    // Set for ".mid" and ".rmi" names, which once meant a primary music segment. The game's
    // music is all WAV, and every sound plays the same way; the flag is kept as information.
    int m_bMusic = 0;
};
