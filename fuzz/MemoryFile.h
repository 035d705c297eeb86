// A file whose content a fuzz target sets for each input, without touching the disk: a memory
// file reached by a path, so readers that take a path (every loader of the game) can open it.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace fuzz {

class MemoryFile {
public:
    MemoryFile() : m_Fd(memfd_create("fuzz-input", MFD_CLOEXEC)) {
        if (m_Fd < 0) std::abort();
        m_Path = "/proc/self/fd/" + std::to_string(m_Fd);
    }
    ~MemoryFile() { close(m_Fd); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Replaces the content; each open of Path() then reads it from its first byte.
    void Set(const uint8_t* data, size_t size) {
        if (ftruncate(m_Fd, 0) != 0) std::abort();
        for (size_t done = 0; done < size;) {
            const ssize_t n = pwrite(m_Fd, data + done, size - done, static_cast<off_t>(done));
            if (n <= 0) std::abort();
            done += static_cast<size_t>(n);
        }
    }
    const std::string& Path() const { return m_Path; }

private:
    int m_Fd;
    std::string m_Path;
};

} // namespace fuzz
