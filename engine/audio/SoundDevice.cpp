/*
 * Keeps one flag for the open audio output and one list of registered sounds, so that shutdown can
 * unload what is still listed before it closes the output.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/audio/Sound.h"
#include "engine/audio/SoundList.h"
#include "engine/core/Array.h"
#include "platform/Platform.h"

namespace {

int g_bSoundReady = 0;

// Built on first use, so a Sound constructed during another source file's static initialisation
// still finds a ready list.
Array<Sound*>& Sounds() {
    static Array<Sound*> sounds;
    return sounds;
}

} // namespace

void RegisterSound(Sound* sound) {
    Sounds().Add(sound);
}

void UnregisterSound(Sound* sound) {
    Array<Sound*>& sounds = Sounds();
    for (int i = sounds.GetCount() - 1; i >= 0; --i) {
        if (sounds[i] == sound) {
            sounds.RemoveAt(i, 1);
            return;
        }
    }
}

int InitSoundDevice() {
    if (g_bSoundReady) return 0;
    if (!plat::Current().GetAudio().Open()) return 0;
    g_bSoundReady = 1;
    return 1;
}

int ShutdownSoundDevice() {
    if (!g_bSoundReady) return 0;
    Array<Sound*>& sounds = Sounds();
    while (sounds.GetCount() > 0) {
        // Taken off the list before Unload, so a later UnregisterSound for this pointer finds
        // nothing and returns.
        Sound* last = sounds[sounds.GetCount() - 1];
        sounds.RemoveAt(sounds.GetCount() - 1, 1);
        last->Unload();
    }
    plat::Current().GetAudio().Close();
    g_bSoundReady = 0;
    return 1;
}

int IsSoundDeviceReady() {
    return g_bSoundReady;
}
