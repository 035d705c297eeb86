// The process-wide audio device: not ready -> ready (InitSoundDevice) -> shut down. While it is
// not ready every Sound stays silent, but sounds load all the same.
#pragma once

// Opens the audio output: 1 when it is now ready; 0 when it already was, or when there is no
// output (the game then runs silent; nothing is logged).
int InitSoundDevice();
// 0 when not ready. Otherwise unloads every Sound still registered, the last registered first,
// closes the output and returns 1; those sounds' later destruction frees nothing more.
int ShutdownSoundDevice();
int IsSoundDeviceReady();
