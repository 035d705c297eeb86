// The process-wide audio device.
#pragma once

// Opens the audio output; 0 when no device is available (the game then runs silent).
int InitSoundDevice();
// Closes the audio output after every sound still loaded has been unloaded.
void ShutdownSoundDevice();
