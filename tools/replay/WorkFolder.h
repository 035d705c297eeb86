// The folder a replay runs in: a fresh copy of the game folder, so that what the run writes (the
// log, the profile, the high scores) leaves the game folder as it was.
#pragma once

#include <filesystem>
#include <string>

namespace replay {

// Empties `work` (made when missing) and links the game folder's files into it, copying those
// that cannot be linked: the game replaces a file it writes by renaming a new one over it, which
// leaves the linked original as it was. A work folder that is the game folder, lies inside it or
// holds it is refused, since emptying it would delete the game's own files. False with the reason
// in error.
bool MakeWorkFolder(const std::filesystem::path& game, const std::filesystem::path& work,
                    std::string& error);

} // namespace replay
