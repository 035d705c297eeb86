// The generated data set of this build, for tests that run real scenes over it.
#pragma once

#include <filesystem>

namespace test {

// The set (MAROVANE_TEST_DATA_DIR), when there is a complete one; else empty.
std::filesystem::path GeneratedSet();

// The set's files linked (or copied) into a scratch game folder, so what the scenes write (log,
// profiles, scores) stays out of the shared set.
void Mirror(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace test
