#include "tests/support/BuildFolders.h"

namespace test {

namespace fs = std::filesystem;

namespace {

// The build folder, fixed when the test support library is compiled.
fs::path BuildFolder() {
    return fs::path(MAROVANE_TEST_BUILD_DIR);
}

} // namespace

fs::path ScratchRoot() {
    return BuildFolder() / "test-scratch";
}

fs::path OutputFolder() {
    const fs::path folder = BuildFolder() / "test-output";
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}

} // namespace test
