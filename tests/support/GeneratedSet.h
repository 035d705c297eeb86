// The generated data set of this build, for tests that run real scenes over it.
#pragma once

#include <filesystem>
#include <functional>

namespace test {

// The set (MAROVANE_TEST_DATA_DIR), when there is a complete one; else empty.
std::filesystem::path GeneratedSet();

// The set's files linked (or copied) into a scratch game folder, so what the scenes write (log,
// profiles, scores) stays out of the shared set: the game replaces a file it writes by renaming
// a new one over it, which leaves the linked original as it was. Links keep a scratch folder
// nearly free of disk, which matters when many tests of a parallel run hold one each. A file for
// which `keep` says false is left out.
void Mirror(const std::filesystem::path& from, const std::filesystem::path& to,
            const std::function<bool(const std::filesystem::path&)>& keep = {});

} // namespace test
