/*
 * Names the folder from the given name, the process id and a counter, so that tests running side
 * by side do not share one.
 */
#include "tests/support/ScratchDir.h"

#include "tests/support/BuildFolders.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

ScratchDir::ScratchDir(const std::string& name) {
    static std::atomic<int> counter{0};
    const fs::path base = ScratchRoot();
    fs::create_directories(base);
    m_Path = base / (name + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process ids come round again, so a run that was cut short may have left a folder of this
    // name.
    fs::remove_all(m_Path);
    fs::create_directories(m_Path);
}

ScratchDir::~ScratchDir() {
    // With an error code, a failed clean-up does not throw out of the destructor.
    std::error_code ec;
    if (m_bEntered) fs::current_path(m_Previous, ec);
    fs::remove_all(m_Path, ec);
}

void ScratchDir::Enter() {
    // A second call would otherwise record the scratch folder as the previous one.
    if (m_bEntered) return;
    m_Previous = fs::current_path();
    fs::current_path(m_Path);
    m_bEntered = true;
}

fs::path ScratchDir::Write(const std::string& relative, const std::string& bytes) const {
    const fs::path p = m_Path / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
}

std::string ScratchDir::Read(const std::string& relative) const {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(m_Path / relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace test
