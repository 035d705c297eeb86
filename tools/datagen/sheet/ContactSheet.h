// The contact sheet: one picture of a generated data set for a person to look at. Every sprite
// file and collection of the manifest is loaded through the game's own sprite reader and every
// action drawn through the game's own drawing (a few moments of animated ones side by side);
// the GUI skin is also shown put together as the controls draw it, and every font the game
// loads writes a sample line.
#pragma once

#include "tools/datagen/core/Manifest.h"

#include <filesystem>
#include <string>
#include <vector>

namespace datagen::sheet {

// Draws the sheet of the data set in `gameFolder` (written before) and saves it to `file`: PNG
// when the name ends in ".png", else a 24-bit BMP. A sheet too tall for one picture goes on in
// "<name>-2.png", "<name>-3.png" and so on. What the loaders report goes to `problems`.
// False when the folder cannot be entered or the file cannot be written.
// With a filter, only the files whose game path holds it (without regard to case) are drawn,
// and the skin and fonts only when "skin" or "font" holds the filter.
bool WriteContactSheet(const Manifest& manifest, const std::filesystem::path& gameFolder,
                       const std::filesystem::path& file, std::vector<std::string>& problems,
                       const std::string& filter = "");

} // namespace datagen::sheet
