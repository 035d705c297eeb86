// A game folder made the working folder for as long as the object lives, as the game runs in its
// own folder: the game's loaders then find its files by the game's relative paths. The previous
// working folder comes back at the end.
#pragma once

#include <filesystem>

namespace datalint {

class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& to)
        : m_Previous(std::filesystem::current_path()) {
        std::error_code ec;
        std::filesystem::current_path(to, ec);
        m_bEntered = !ec;
    }
    ~WorkingFolder() {
        std::error_code ec;
        std::filesystem::current_path(m_Previous, ec);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    bool Entered() const { return m_bEntered; }

private:
    std::filesystem::path m_Previous;
    bool m_bEntered = false;
};

} // namespace datalint
