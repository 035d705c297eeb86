/*
 * Finds the folder of the running executable through Linux's /proc and makes it the working
 * folder.
 */
#include "platform/GameFolder.h"

#include <unistd.h>

#include <climits>

namespace plat {

std::string ExecutableFolder() {
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    std::string path(buf, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    // A slash at index 0 is kept: "/game" gives "/", "/opt/game" gives "/opt".
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

bool EnterGameFolder() {
    const std::string folder = ExecutableFolder();
    return !folder.empty() && chdir(folder.c_str()) == 0;
}

} // namespace plat
