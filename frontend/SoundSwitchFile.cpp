#include "frontend/SoundSwitchFile.h"

#include "engine/core/ByteOrder.h"
#include "engine/core/StreamRead.h"
#include "engine/io/FileReader.h"
#include "engine/io/FileWriter.h"

#include <cstdint>

namespace {

constexpr int kFileBlock = 1 << 20;

} // namespace

int ReadSoundSwitch() {
    FileReader in(kSoundSwitchFile, kFileBlock);
    if (!in.IsOpen()) return 1;
    // A local that starts on: a short file cannot leave a part of an old value behind.
    int value = 1;
    if (!ReadI32(in, value)) return 1;
    return value != 0 ? 1 : 0;
}

int WriteSoundSwitch(int on) {
    FileWriter out(kSoundSwitchFile, kFileBlock, 0);
    if (!out.IsOpen()) return 0;
    unsigned char bytes[4];
    PutLE32(bytes, on ? 1u : 0u);
    out.Write(bytes, 4); // a failed write makes Close report 0 and keeps the old file
    return out.Close();
}
