// WAV files made in memory for the audio tests.
#pragma once

#include <string>

namespace test {

// A mono 16-bit PCM WAV file of the given length, a quiet square wave.
std::string MakeWav(int milliseconds, int frequency = 8000);

} // namespace test
