#include "engine/audio/SoundDevice.h"

// Audio output is not opened yet: the game runs silent.
int InitSoundDevice() {
    return 0;
}

void ShutdownSoundDevice() {}
