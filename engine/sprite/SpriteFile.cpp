#include "engine/sprite/SpriteFile.h"

#include "engine/core/Log.h"
#include "engine/io/FileReader.h"
#include "engine/io/RecordReader.h"

#include <cstring>

namespace sprite {

int OpenSpriteFile(FileReader& file, const String& path, const char* magic, const char* where) {
    if (!file.IsOpen()) {
        WriteLog(String("Can't open file in ") + where + path);
        return 0;
    }
    RecordReader in(file);
    const uint32_t length = static_cast<uint32_t>(std::strlen(magic));
    bool ok = in.ReadU32() == length;
    if (ok) {
        char text[64] = {};
        ok = length <= sizeof text && in.Read(text, length) == static_cast<int>(length) &&
             std::memcmp(text, magic, length) == 0;
    }
    if (!ok) {
        // One message for both loaders: the sprite and the collection loader share this header
        // check, and the log names the file.
        WriteLog("Error : Invalid file header in SpriteObj::LoadFromFile:" + path);
        return 0;
    }
    if (in.ReadU32() != 1) {
        WriteLog(String("Error : Invalid version in ") + where + path);
        return 0;
    }
    return 1;
}

} // namespace sprite
