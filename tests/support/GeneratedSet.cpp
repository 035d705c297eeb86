/*
 * Finds the generated data set through the environment and mirrors folder trees with hard links.
 */
#include "tests/support/GeneratedSet.h"

#include <cstdlib>
#include <system_error>

namespace test {

namespace fs = std::filesystem;

fs::path GeneratedSet() {
    const char* dir = std::getenv("MAROVANE_TEST_DATA_DIR");
    if (!dir || !*dir || !fs::exists(fs::path(dir) / "datagen.stamp")) return {};
    return dir;
}

void Mirror(const fs::path& from, const fs::path& to,
            const std::function<bool(const fs::path&)>& keep) {
    // A folder comes before its contents, so subfolders exist when their files are linked; `to`
    // itself must exist beforehand.
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(e.path(), from);
        if (e.is_directory()) {
            fs::create_directories(target);
            continue;
        }
        if (keep && !keep(e.path())) continue;
        std::error_code ec;
        fs::create_hard_link(e.path(), target, ec);
        // Hard links cannot cross file systems, so a copy stands in.
        if (ec) fs::copy_file(e.path(), target, fs::copy_options::overwrite_existing);
    }
}

} // namespace test
