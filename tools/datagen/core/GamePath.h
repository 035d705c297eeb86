// Paths of the data set as the game writes them ("Data\Music\Opening.wav"), and the one spelling
// each folder gets on disk. The game resolves every path component without regard to case, so
// "Data" and "data" must be the same folder on disk, and two files in one folder must never
// differ only by case.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

// Splits a game path at '\' and '/'. Empty when the path is not a plain relative path (empty
// component, ".", "..", a drive letter or a control character).
std::vector<std::string> SplitGamePath(std::string_view path);

// ASCII lower case, the key under which the resolver matches a component.
std::string FoldCase(std::string_view text);

// Chooses the disk spelling of every folder from all the spellings the data set uses, so the
// result does not depend on the order in which modules declare their files.
class FolderSpelling {
public:
    // Records every folder component of a path (the last component too when bIsFolder).
    void Note(const std::vector<std::string>& parts, bool bIsFolder);
    // The disk path, '/'-separated, with each folder in its chosen spelling.
    std::string DiskPath(const std::vector<std::string>& parts, bool bIsFolder) const;

private:
    // Folded folder path -> the smallest spelling (byte order) of its last component.
    std::map<std::string, std::string> m_Spelling;
};

} // namespace datagen
