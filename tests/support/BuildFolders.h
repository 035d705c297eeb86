// The folders of the build tree that tests write into, as absolute paths, so that what a test
// writes never depends on the working folder it runs in (a test may change it, and a test program
// may be started from anywhere).
#pragma once

#include <filesystem>

namespace test {

// Where scratch folders are made (ScratchDir); one left behind by an aborted test stays inside
// the build.
std::filesystem::path ScratchRoot();
// Where pictures for a person to look at and failure dumps go; made when first asked for.
std::filesystem::path OutputFolder();

} // namespace test
