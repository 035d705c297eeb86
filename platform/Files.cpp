/*
 * Maps game paths, which may use backslashes and any letter case, to real files, and opens, lists,
 * renames, removes and replaces them. An operation given a game path first runs ResolvePath, which
 * keeps a path that exists as spelled and otherwise matches it one component at a time against
 * cached folder listings. Code here that adds, removes or renames an entry then drops the cached
 * listing of its folder. FileReplacement writes to a temporary file beside the target and renames
 * it over the target on Commit. The cache and the step hook are shared by the whole process
 * without a lock.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <utility>

namespace plat {

namespace {

// --- Names -----------------------------------------------------------------------------------

char LowerAscii(char c) {
    // Only A to Z are folded, whatever the locale; bytes above 127 compare as they are.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// Orders names without regard to ASCII case, then by their bytes, so listings are stable.
bool LessNoCase(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto cb = static_cast<unsigned char>(LowerAscii(b[i]));
        if (ca != cb) return ca < cb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    // Names equal but for case still get a fixed order: "A" comes before "a".
    return a < b;
}

std::string WithSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string StripTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The folder holding a real path ("" for the working folder).
std::string ParentOf(const std::string& path) {
    // "data/save/" gives "data", "/save" gives "/" and "save" gives "".
    const std::string p = StripTrailingSlashes(path);
    const size_t slash = p.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : p.substr(0, slash);
}

std::string LastComponent(const std::string& path) {
    const std::string p = StripTrailingSlashes(path);
    const size_t slash = p.rfind('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// opendir and stat refuse an empty path. The pointer may belong to the argument, so it must not
// outlive it.
const char* FolderArg(const std::string& folder) {
    return folder.empty() ? "." : folder.c_str();
}

// --- Listing cache ---------------------------------------------------------------------------

struct Listing {
    timespec changed{}; // the folder's modification time when it was read
    timespec readAt{};  // the clock when it was read
    std::vector<std::string> names;
};

using FolderKey = std::pair<dev_t, ino_t>;

// Keyed by device and inode, so a folder reached by different paths shares one listing.
std::map<FolderKey, Listing>& Listings() {
    static std::map<FolderKey, Listing> listings;
    return listings;
}

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// A folder's modification time has a coarse grain: a listing read within a second of the last
// change may miss an entry made in the same grain, so a miss in it is not trusted.
bool Settled(const Listing& listing) {
    // Compared in whole seconds: a change at second 100 is settled when read at 102, not at 101.
    return listing.readAt.tv_sec > listing.changed.tv_sec + 1;
}

bool ReadNames(const std::string& folder, std::vector<std::string>& names) {
    DIR* dir = opendir(FolderArg(folder));
    if (!dir) return false;
    names.clear();
    while (const dirent* e = readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names.emplace_back(e->d_name);
    }
    closedir(dir);
    // Byte order makes the pick among names differing only in case repeatable: "README" is found
    // before "Readme".
    std::sort(names.begin(), names.end());
    return true;
}

const Listing* LoadListing(const FolderKey& key, const std::string& folder, const struct stat& st) {
    Listing listing;
    // The time comes from the stat made before reading, so if the folder's time moves during the
    // read, the next lookup sees a mismatch and reads again.
    listing.changed = st.st_mtim;
    clock_gettime(CLOCK_REALTIME, &listing.readAt);
    if (!ReadNames(folder, listing.names)) {
        Listings().erase(key);
        return nullptr;
    }
    return &(Listings()[key] = std::move(listing));
}

// The entry of the folder named `name`: the exact name when present, else the first one equal
// without regard to case.
bool MatchName(const Listing& listing, const std::string& name, std::string& found) {
    // Trying the exact name first keeps files that differ only in case apart.
    auto it = std::find(listing.names.begin(), listing.names.end(), name);
    if (it == listing.names.end())
        it = std::find_if(listing.names.begin(), listing.names.end(),
                          [&](const std::string& n) { return EqualNoCase(n, name); });
    if (it == listing.names.end()) return false;
    found = *it;
    return true;
}

bool FindEntry(const std::string& folder, const std::string& name, std::string& found) {
    struct stat st;
    if (stat(FolderArg(folder), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    const FolderKey key{st.st_dev, st.st_ino};
    const auto it = Listings().find(key);
    const Listing* listing = nullptr;
    bool fresh = false;
    if (it != Listings().end() && SameTime(it->second.changed, st.st_mtim)) {
        listing = &it->second;
    } else {
        listing = LoadListing(key, folder, st);
        fresh = true;
    }
    if (!listing) return false;
    if (MatchName(*listing, name, found)) return true;
    // A hit is taken at once, but a miss is final only from a listing just read or a settled one;
    // otherwise the folder is read once more.
    if (fresh || Settled(*listing)) return false;
    listing = LoadListing(key, folder, st);
    return listing && MatchName(*listing, name, found);
}

// Drops the cached listing of the folder that holds `path`, after the game changed its entries.
void ForgetParent(const std::string& path) {
    struct stat st;
    if (stat(FolderArg(ParentOf(path)), &st) == 0)
        Listings().erase(FolderKey{st.st_dev, st.st_ino});
}

// The entry `name` of the folder open as dirFd (AT_FDCWD: the working folder).
DirEntry EntryOf(int dirFd, const char* path, const std::string& name) {
    DirEntry entry;
    entry.name = name;
    entry.hidden = !name.empty() && name[0] == '.';
    struct stat st;
    // The first call looks at the link itself, the second at what it points to. For a broken link
    // the second fails, and directory and ownerWritable keep their defaults.
    if (fstatat(dirFd, path, &st, AT_SYMLINK_NOFOLLOW) == 0)
        entry.symbolicLink = S_ISLNK(st.st_mode);
    if (fstatat(dirFd, path, &st, 0) == 0) {
        entry.directory = S_ISDIR(st.st_mode);
        entry.ownerWritable = (st.st_mode & S_IWUSR) != 0;
    }
    return entry;
}

std::FILE* OpenReal(const std::string& real, const char* mode) {
    std::string m = mode;
    if (m.find('e') == std::string::npos) m += 'e'; // close on exec
    std::FILE* f = std::fopen(real.c_str(), m.c_str());
    if (!f) return nullptr;
    struct stat st;
    // Linux lets fopen open a folder for reading, and the reads would fail only later. errno is
    // set after fclose, which may change it.
    if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(f);
        errno = EISDIR;
        return nullptr;
    }
    // Modes other than plain reading may have created the file, so the listing can be out of date.
    if (mode[0] != 'r' || std::strchr(mode, '+')) ForgetParent(real);
    return f;
}

// A rename that never replaces an entry holding the new name, even one made after the caller
// looked: a plain rename would silently replace an empty folder.
bool MoveNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Other errors, such as EEXIST, are real refusals and must not reach the plain rename.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: the check just made is all there is.
    struct stat st;
    if (lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

ReplaceFaultHook g_ReplaceHook = nullptr;

void ReachStep(ReplaceStep step) {
    if (g_ReplaceHook) g_ReplaceHook(step);
}

// Makes a rename in the folder durable; a failure only weakens durability, never the content.
void SyncFolder(const std::string& folder) {
    const int fd = open(FolderArg(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

unsigned DefaultFileMode() {
    // The mask can be read only by setting it, so it is put straight back. With 022 the result is
    // 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666u & ~static_cast<unsigned>(mask);
}

} // namespace

// --- Resolution ------------------------------------------------------------------------------

std::string ResolvePath(const std::string& gamePath) {
    const std::string path = WithSlashes(gamePath);
    if (path.empty()) return path;
    struct stat st;
    // lstat rather than stat, so a broken link counts as present. This also spares the listings
    // for paths spelled as on disk.
    if (lstat(path.c_str(), &st) == 0) return path;

    std::vector<std::string> parts;
    for (size_t start = 0; start <= path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    std::string real = path[0] == '/' ? "/" : "";
    // Matches components until one is missing. With only "data" on disk, "DATA\New\a.txt" becomes
    // "data/New/a.txt", so new entries land in the existing folder instead of a second one.
    size_t i = 0;
    for (; i < parts.size(); ++i) {
        // "." and ".." are left out of the listings, so they are passed through without a lookup.
        std::string found;
        if (parts[i] == "." || parts[i] == "..")
            found = parts[i];
        else if (!FindEntry(real, parts[i], found))
            break;
        real = Join(real, found);
    }
    for (; i < parts.size(); ++i) real = Join(real, parts[i]); // not there: kept as given
    // Splitting dropped the final slash, which tells the system that a folder is meant.
    if (path.back() == '/' && real.back() != '/') real += '/';
    return real;
}

std::FILE* OpenFile(const std::string& gamePath, const char* mode) {
    return OpenReal(ResolvePath(gamePath), mode);
}

// --- Folders and entries ---------------------------------------------------------------------

bool MakeDirectory(const std::string& gamePath) {
    const std::string real = ResolvePath(gamePath);
    struct stat st;
    if (real.empty()) {
        errno = ENOENT;
        return false;
    }
    // The path is resolved already, so "SAVE" is refused when "save" exists.
    if (lstat(real.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    if (mkdir(real.c_str(), 0777) != 0) return false;
    ForgetParent(real);
    return true;
}

bool ListDirectory(const std::string& gamePath, std::vector<DirEntry>& entries) {
    entries.clear();
    const std::string real = ResolvePath(gamePath);
    DIR* dir = opendir(FolderArg(real));
    if (!dir) return false;
    while (const dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        entries.push_back(EntryOf(dirfd(dir), e->d_name, name));
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const DirEntry& a, const DirEntry& b) { return LessNoCase(a.name, b.name); });
    return true;
}

bool GetEntry(const std::string& gamePath, DirEntry& entry) {
    const std::string real = ResolvePath(gamePath);
    struct stat st;
    if (real.empty() || lstat(real.c_str(), &st) != 0) return false;
    // The name comes from the resolved path, so it can differ in case from the one asked for.
    entry = EntryOf(AT_FDCWD, real.c_str(), LastComponent(real));
    return true;
}

bool SetOwnerWritable(const std::string& gamePath, bool writable) {
    const std::string real = ResolvePath(gamePath);
    struct stat st;
    if (real.empty() || stat(real.c_str(), &st) != 0) return false;
    mode_t mode = st.st_mode & 07777;
    // Granting adds the owner's bit alone, while withdrawing clears all three: 0664 becomes 0444,
    // and 0644 when granted again.
    mode = writable ? mode | S_IWUSR : mode & ~static_cast<mode_t>(0222);
    return chmod(real.c_str(), mode) == 0;
}

bool RenamePath(const std::string& from, const std::string& to) {
    const std::string source = ResolvePath(from);
    struct stat src;
    if (source.empty() || lstat(source.c_str(), &src) != 0) return false;
    // This finds an entry under any case. For "save.dat" to "Save.dat" it yields the source
    // itself, recognised below by device and inode, and the requested spelling is put back.
    std::string target = ResolvePath(to);
    if (target.empty()) return false;
    struct stat dst;
    if (lstat(target.c_str(), &dst) == 0) {
        // Another entry holds the name: refused, so a rename can never destroy anything.
        if (dst.st_dev != src.st_dev || dst.st_ino != src.st_ino) {
            errno = EEXIST;
            return false;
        }
        // The source itself under another case: the new case is kept as given.
        target = Join(ParentOf(target), LastComponent(WithSlashes(to)));
        if (target == source) return true; // its own name: nothing to do
    }
    if (!MoveNoReplace(source, target)) return false;
    ForgetParent(source);
    ForgetParent(target);
    return true;
}

bool RemoveFile(const std::string& gamePath) {
    const std::string real = ResolvePath(gamePath);
    if (real.empty() || unlink(real.c_str()) != 0) return false;
    ForgetParent(real);
    return true;
}

bool RemoveDirectory(const std::string& gamePath) {
    const std::string real = ResolvePath(gamePath);
    if (real.empty() || rmdir(real.c_str()) != 0) return false;
    ForgetParent(real);
    return true;
}

void ForgetListings() {
    Listings().clear();
}

// --- Whole-file replacement ------------------------------------------------------------------

std::FILE* FileReplacement::Open(const std::string& gamePath) {
    Abandon();
    const std::string target = ResolvePath(gamePath);
    if (target.empty()) return nullptr;
    // mkostemp gives the file to its owner alone, so the mode wanted is kept for Commit: the old
    // file's, or the default for a new one.
    unsigned mode = DefaultFileMode();
    struct stat st;
    if (stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            return nullptr;
        }
        if (!S_ISREG(st.st_mode)) { // a device or a pipe: nothing to replace, written in place
            // m_TempPath stays empty here, which is how Commit and Abandon recognise writing in
            // place.
            m_pFile = OpenReal(target, "wb");
            m_TargetPath = target;
            return m_pFile;
        }
        // The later rename needs rights on the folder, not the file, so a read-only target would
        // be replaced without this check.
        if (access(target.c_str(), W_OK) != 0) return nullptr; // as a plain "wb" open would refuse
        mode = st.st_mode & 07777;
    }
    // The same folder means the same file system, without which rename cannot work.
    std::string temp = target + ".tmp-XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return nullptr;
    std::FILE* f = fdopen(fd, "wb");
    if (!f) {
        close(fd);
        unlink(temp.c_str());
        return nullptr;
    }
    ForgetParent(target);
    m_pFile = f;
    m_TempPath = std::move(temp);
    m_TargetPath = target;
    m_nMode = mode;
    return m_pFile;
}

bool FileReplacement::Commit() {
    if (!m_pFile) return false;
    // Cleared first, so a later Abandon cannot close the file twice.
    std::FILE* f = std::exchange(m_pFile, nullptr);
    const bool inPlace = m_TempPath.empty();
    ReachStep(ReplaceStep::Flush);
    bool ok = std::fflush(f) == 0;
    if (!inPlace) {
        ReachStep(ReplaceStep::Sync);
        // fflush has passed the buffered bytes to the system; fsync now puts them on disk. This
        // must precede the rename, or a power loss could leave the target's name on incomplete
        // data.
        ok = ok && fchmod(fileno(f), static_cast<mode_t>(m_nMode)) == 0 && fsync(fileno(f)) == 0;
    }
    ReachStep(ReplaceStep::Close);
    // fclose stands first so that it runs even after an earlier failure.
    ok = std::fclose(f) == 0 && ok;
    if (!inPlace && ok) {
        ReachStep(ReplaceStep::Rename);
        // The rename swaps the whole file in one step: before it the old content is intact, after
        // it the new is complete.
        ok = std::rename(m_TempPath.c_str(), m_TargetPath.c_str()) == 0;
    }
    if (!inPlace) {
        if (ok)
            SyncFolder(ParentOf(m_TargetPath));
        else
            unlink(m_TempPath.c_str());
        ForgetParent(m_TargetPath);
    }
    if (ok) ReachStep(ReplaceStep::Done);
    m_TempPath.clear();
    m_TargetPath.clear();
    return ok;
}

void FileReplacement::Abandon() {
    // In-place bytes already written stay written; only a temporary file can be undone.
    if (m_pFile) std::fclose(std::exchange(m_pFile, nullptr));
    if (!m_TempPath.empty()) {
        unlink(m_TempPath.c_str());
        ForgetParent(m_TempPath);
    }
    m_TempPath.clear();
    m_TargetPath.clear();
}

void SetReplaceFaultHook(ReplaceFaultHook hook) {
    g_ReplaceHook = hook;
}

} // namespace plat
