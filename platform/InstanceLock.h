// Single-instance guard: an exclusive lock on a file in the game folder, held for the run.
//
// A second copy of the game finds the lock taken and ends at once, leaving the first copy as it
// is: a program cannot raise another program's window on every desktop this runs on.
#pragma once

#include <string>

namespace plat {

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;

    enum class Result { Acquired, HeldByAnother, Unavailable };
    // Takes the lock on path (created when missing). Unavailable: the file could not be opened
    // (a read-only folder); the game then runs without the guard.
    Result Acquire(const std::string& path);
    bool Held() const { return m_Fd >= 0; }

private:
    int m_Fd = -1;
};

} // namespace plat
