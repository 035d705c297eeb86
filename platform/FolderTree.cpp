#include "platform/FolderTree.h"

#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace plat {

namespace {

class Fd {
public:
    explicit Fd(int fd) : m_nFd(fd) {}
    ~Fd() {
        if (m_nFd >= 0) close(m_nFd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return m_nFd; }
    bool IsOpen() const { return m_nFd >= 0; }

private:
    int m_nFd;
};

bool IsEntryName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

class TreeWalk {
public:
    TreeWalk(TreeRemoval& report, dev_t device) : m_Report(report), m_Device(device) {}

    // Removes `name` of the open folder `parent`; `path` is its path for the report.
    bool Remove(int parent, const std::string& name, const std::string& path, int depth) {
        if (depth > kMaxTreeDepth) return Fail(path, ELOOP);
        Fd dir(OpenFolder(parent, name));
        if (!dir.IsOpen()) {
            if (errno != ENOENT) return Fail(path, errno);
            if (depth == 0) m_Report.absent = true; // gone meanwhile
            return depth > 0;
        }
        struct stat st;
        if (fstat(dir.Get(), &st) != 0) return Fail(path, errno);
        // Another file system, or another part of one, mounted here is never entered.
        if (st.st_dev != m_Device || IsMountRoot(dir.Get())) return Fail(path, EXDEV);
        const mode_t mode = st.st_mode & 07777;
        const bool widened = st.st_uid == geteuid() && (mode & S_IRWXU) != S_IRWXU &&
                             fchmod(dir.Get(), mode | S_IRWXU) == 0;

        std::vector<std::string> names;
        if (!ReadNames(dir.Get(), names)) Fail(path, errno);
        for (const std::string& entry : names) {
            struct stat es;
            const std::string entryPath = path + "/" + entry;
            if (fstatat(dir.Get(), entry.c_str(), &es, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT) Fail(entryPath, errno);
                continue;
            }
            if (S_ISDIR(es.st_mode))
                Remove(dir.Get(), entry, entryPath, depth + 1);
            else if (unlinkat(dir.Get(), entry.c_str(), 0) != 0 && errno != ENOENT)
                Fail(entryPath, errno); // files, links, pipes: the entry itself
        }
        // Removed while still open, so a folder that stays can get its own mode back.
        if (unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0) return true;
        const int error = errno;
        if (widened) fchmod(dir.Get(), mode);
        // A folder kept by an entry that failed was reported with that entry.
        if (error != ENOTEMPTY && error != EEXIST) Fail(path, error);
        return false;
    }

private:
    // A folder we own that even its owner may not read is opened after the owner's permissions
    // are added to it; never through a link.
    static int OpenFolder(int parent, const std::string& name) {
        const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        int fd = openat(parent, name.c_str(), flags);
        if (fd >= 0 || errno != EACCES) return fd;
        struct stat st;
        if (fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != geteuid() ||
            fchmodat(parent, name.c_str(), (st.st_mode & 07777) | S_IRWXU, AT_SYMLINK_NOFOLLOW) !=
                0) {
            errno = EACCES;
            return -1;
        }
        fd = openat(parent, name.c_str(), flags);
        return fd;
    }

    static bool IsMountRoot(int fd) {
        struct statx sx;
        if (statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &sx) != 0)
            return false;
        return (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
               (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT);
    }

    static bool ReadNames(int dirFd, std::vector<std::string>& names) {
        const int own = dup(dirFd); // closedir closes the descriptor it was given
        if (own < 0) return false;
        DIR* dir = fdopendir(own);
        if (!dir) {
            close(own);
            return false;
        }
        errno = 0;
        while (const dirent* e = readdir(dir)) {
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.emplace_back(e->d_name);
            errno = 0;
        }
        const int error = errno;
        closedir(dir);
        errno = error;
        return error == 0;
    }

    bool Fail(const std::string& path, int error) {
        if (m_Report.failures++ == 0) {
            m_Report.firstError = error;
            m_Report.firstPath = path;
        }
        return false;
    }

    TreeRemoval& m_Report;
    dev_t m_Device;
};

} // namespace

TreeRemoval RemoveFolderTree(const std::string& parentGamePath, const std::string& name) {
    TreeRemoval report;
    if (!IsEntryName(name)) {
        report.absent = true;
        return report;
    }
    const std::string parentPath = ResolvePath(parentGamePath);
    Fd parent(
        open(parentPath.empty() ? "." : parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st;
    if (!parent.IsOpen() || fstatat(parent.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) {
            report.absent = true;
        } else {
            report.failures = 1;
            report.firstError = errno;
            report.firstPath = name;
        }
        return report;
    }
    if (!S_ISDIR(st.st_mode)) {
        report.absent = true;
        return report;
    }
    TreeWalk walk(report, st.st_dev);
    report.removed = walk.Remove(parent.Get(), name, name, 0);
    ForgetListings(); // the walk changed folders behind the listing cache
    return report;
}

} // namespace plat
