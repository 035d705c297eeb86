// Writes a data set into a game folder: checks the manifest, runs its jobs on worker threads,
// writes every file under its one disk spelling and leaves a stamp that lists what was written.
// Each job makes its bytes alone from its own inputs, so the files are the same on every run
// whatever the number of threads or the order in which jobs finish.
#pragma once

#include "tools/datagen/core/Manifest.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace datagen {

// The stamp file that a complete generation leaves in the game folder.
inline constexpr const char* kStampName = "datagen.stamp";

struct GenerateOptions {
    std::filesystem::path out;
    unsigned threads = 0;            // 0: one per processor
    bool bOnlyIfStale = false;       // skip when the stamp says the folder is complete and newer
    std::filesystem::path generator; // the generator's own file, for the staleness test
    std::function<void(const std::string&)> log;
};

struct GenerateResult {
    bool bOk = false;
    bool bUpToDate = false; // nothing was written: the folder was already complete
    int filesWritten = 0;
    std::vector<std::string> errors;
};

GenerateResult Generate(const Manifest& manifest, const GenerateOptions& options);

// Disk paths (relative, '/'-separated) of every folder and file of the manifest, sorted: the
// stamp's contents.
std::vector<std::string> DiskListing(const Manifest& manifest);

// Whether the folder holds a complete data set of this manifest that is newer than the
// generator (a missing or unreadable generator counts as newer: regenerate).
bool IsUpToDate(const Manifest& manifest, const std::filesystem::path& out,
                const std::filesystem::path& generator);

} // namespace datagen
