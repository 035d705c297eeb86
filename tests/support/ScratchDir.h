// A fresh, empty folder for one test below the build's scratch root (BuildFolders.h), removed
// with everything in it afterwards. While it is entered it is the working folder, as the game
// folder is for the game; the previous working folder comes back at the end.
#pragma once

#include <filesystem>
#include <string>

namespace test {

class ScratchDir {
public:
    explicit ScratchDir(const std::string& name = "scratch");
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    // Makes the folder the working folder until the ScratchDir ends.
    void Enter();
    // Writes a file below the folder (parent folders created), returning its full path.
    std::filesystem::path Write(const std::string& relative, const std::string& bytes) const;
    std::string Read(const std::string& relative) const;

private:
    std::filesystem::path m_Path;
    std::filesystem::path m_Previous;
    bool m_bEntered = false;
};

} // namespace test
