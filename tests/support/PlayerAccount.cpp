/*
 * Lets a test running as root hand files to an unprivileged account and run code under it; without
 * root, files stay as they are and the body runs in the test's own process.
 */
#include "tests/support/PlayerAccount.h"

#include "tests/support/ChildProcess.h"

#include <grp.h>
#include <unistd.h>

namespace test {

namespace {

constexpr uid_t kNobody = 65534;

} // namespace

bool CanMakeForeignEntries() {
    return geteuid() == 0;
}

void GiveToPlayer(const std::filesystem::path& path) {
    if (!CanMakeForeignEntries()) return;
    namespace fs = std::filesystem;
    // lchown changes a symbolic link itself, not its target.
    if (lchown(path.c_str(), kNobody, kNobody) != 0) return;
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(path, ec))) return;
    for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::end(it);
         it.increment(ec))
        if (lchown(it->path().c_str(), kNobody, kNobody) != 0) return;
}

int RunAsPlayer(const std::function<int()>& body) {
    if (!CanMakeForeignEntries()) return body();
    const ChildResult r = RunInChild([&] {
        // Groups go first: once the user id is dropped, the process may no longer change them.
        if (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
            setresuid(kNobody, kNobody, kNobody) != 0)
            _exit(254);
        _exit(body() & 0xFF);
    });
    return r.exited ? r.code : -1;
}

} // namespace test
