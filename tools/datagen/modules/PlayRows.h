// Rows of the play scene's sprite table as the modules write them: each row's sprite is named
// after its file ("Data\EXPLO01.spr" holds the sprite "EXPLO01") and shows pictures packed in a
// sheet of its own, "Data\Play\<name>.tga".
#pragma once

#include "tools/datagen/core/Manifest.h"
#include "tools/datagen/draw/FrameSheet.h"

#include <string>
#include <vector>

namespace datagen::play {

// The row's file name without folder and extension ("EXPLO01").
std::string RowName(int row);
// "Data\Play\<name>.tga".
std::string RowSheet(int row);
// Declares the row's sheet and its sprite file, holding these actions in this order (actions
// are found by index: give them unique names).
void DeclareRow(Manifest& manifest, int row, const draw::FrameSheet& sheet,
                std::vector<writers::SprAction> actions);

} // namespace datagen::play
