// A fresh folder in the system's temporary folder for one fuzz target's run, removed with
// everything in it when the target ends (libFuzzer ends a run through exit, so static objects are
// destroyed).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace fuzz {

class TempFolder {
public:
    // prefix: the folder's name before the random part ("marovane-fuzz-mask").
    explicit TempFolder(const std::string& prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) std::abort();
        m_Path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

} // namespace fuzz
