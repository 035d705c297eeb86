/*
 * Keeps a second copy out with an exclusive flock, held for as long as this object, or the one it
 * is moved to, keeps the descriptor open.
 */
#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace plat {

InstanceLock::~InstanceLock() {
    if (m_Fd >= 0) close(m_Fd); // closing releases the lock
}

// The source is left at -1, so its destructor cannot close the descriptor and drop the lock.
InstanceLock::InstanceLock(InstanceLock&& other) noexcept : m_Fd(std::exchange(other.m_Fd, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        if (m_Fd >= 0) close(m_Fd);
        m_Fd = std::exchange(other.m_Fd, -1);
    }
    return *this;
}

InstanceLock::Result InstanceLock::Acquire(const std::string& path) {
    if (m_Fd >= 0) return Result::Acquired;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Result::Unavailable;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return Result::HeldByAnother;
    }
    m_Fd = fd;
    return Result::Acquired;
}

} // namespace plat
