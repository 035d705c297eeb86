// The game folder: where the executable lives, and with it the data, profiles and logs.
#pragma once

#include <string>

namespace plat {

// The folder of the running executable ("" when it cannot be found).
std::string ExecutableFolder();
// Makes the game folder the working folder, as the game expects; false when that fails.
bool EnterGameFolder();

} // namespace plat
