// The start shared by the ".spr" and ".gan" loaders: open with the readers' 1 MiB preload, then
// the magic (its length first) and the version, each failure logged with the path.
#pragma once

#include "engine/core/String.h"

class FileReader;

namespace sprite {

constexpr int kFilePreload = 1 << 20;

// 1 when the file is open and positioned after a correct header. `where` names the loader in
// the messages ("Sprite::LoadFromFile:").
int OpenSpriteFile(FileReader& file, const String& path, const char* magic, const char* where);

} // namespace sprite
