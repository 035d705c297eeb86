// Writes a data set into a game folder: checks the manifest, runs its jobs on worker threads,
// writes every file under its one disk spelling and leaves a stamp that lists what was written.
// Each job makes its bytes alone from its own inputs, so the files are the same on every run
// whatever the number of threads or the order in which jobs finish.
#pragma once

#include "tools/datagen/core/Manifest.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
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

// Runs every job of the manifest on `threads` worker threads (0: one per processor), handing
// each file it makes to `take` under its game path. `take` is called from the workers at the
// same time: it guards what it shares.
// Returns the faults: jobs that threw, wrote undeclared files or left declared ones unmade.
std::vector<std::string> RunJobs(const Manifest& manifest, unsigned threads,
                                 const std::function<void(const std::string&, Bytes&&)>& take);

// A 64-bit FNV-1a digest of a file's bytes, for comparing data sets without keeping them.
std::uint64_t Digest(const Bytes& bytes);
// Makes the whole set in memory and returns the digest of every file by its disk path (as
// DiskListing spells it); faults go into `errors`.
std::map<std::string, std::uint64_t> DigestDataSet(const Manifest& manifest, unsigned threads,
                                                   std::vector<std::string>& errors);

// Disk paths (relative, '/'-separated) of every folder and file of the manifest, sorted: the
// stamp's contents.
std::vector<std::string> DiskListing(const Manifest& manifest);

// Whether the folder holds a complete data set of this manifest that is newer than the
// generator (a missing or unreadable generator counts as newer: regenerate).
bool IsUpToDate(const Manifest& manifest, const std::filesystem::path& out,
                const std::filesystem::path& generator);

} // namespace datagen
