/*
 * Generates a data set from a manifest, or tells that the one on disk is still good. Generate
 * checks the manifest, clears the old stamp, makes the folders, lets RunJobs feed finished files
 * to WriteWhole, and writes the stamp last, only when nothing failed. IsUpToDate relies on that
 * order: a stamp on disk means that a run reached its end. DigestDataSet drives the same RunJobs
 * but keeps digests in place of files, and both spell their paths through SpellingOf.
 */
#include "tools/datagen/core/Generator.h"

#include "tools/datagen/core/GamePath.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <numeric>
#include <sstream>
#include <thread>

namespace datagen {

namespace fs = std::filesystem;

namespace {

// Part of the text IsUpToDate compares, so changing it makes every existing stamp stale.
constexpr const char* kStampHeader = "Marovane data set: files written by datagen\n";

// Notes every folder and file before anyone asks for a path, since a spelling is settled only once
// all of them are in.
FolderSpelling SpellingOf(const Manifest& manifest) {
    FolderSpelling spelling;
    for (const std::string& folder : manifest.Folders()) spelling.Note(SplitGamePath(folder), true);
    for (const Job& job : manifest.Jobs())
        for (const DeclaredFile& f : job.files) spelling.Note(SplitGamePath(f.path), false);
    return spelling;
}

std::string StampText(const Manifest& manifest) {
    std::string text = kStampHeader;
    for (const std::string& line : DiskListing(manifest)) text += line + "\n";
    return text;
}

bool WriteWhole(const fs::path& path, const Bytes& bytes, std::string& error) {
    // Written beside the target and renamed over it, so an interrupted run never leaves a
    // half-written file under the real name.
    const fs::path temp = path.string() + ".part";
    {
        // The inner block destroys the stream, and so closes the file, before the rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        error = "cannot rename " + temp.string() + ": " + ec.message();
        // Reuses ec, so the message above has to be built first.
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace

std::vector<std::string> DiskListing(const Manifest& manifest) {
    const FolderSpelling spelling = SpellingOf(manifest);
    std::vector<std::string> listing;
    for (const std::string& folder : manifest.Folders())
        listing.push_back(spelling.DiskPath(SplitGamePath(folder), true) + "/");
    for (const Job& job : manifest.Jobs())
        for (const DeclaredFile& f : job.files)
            listing.push_back(spelling.DiskPath(SplitGamePath(f.path), false));
    // Sorting brings equal entries together for unique. Folders declared as "Data" and "data" both
    // become "Data/" here and are listed once.
    std::sort(listing.begin(), listing.end());
    listing.erase(std::unique(listing.begin(), listing.end()), listing.end());
    return listing;
}

bool IsUpToDate(const Manifest& manifest, const fs::path& out, const fs::path& generator) {
    std::error_code ec;
    const fs::path stamp = out / kStampName;
    const auto stampTime = fs::last_write_time(stamp, ec);
    if (ec) return false;
    const auto generatorTime = fs::last_write_time(generator, ec);
    // Equal times count as up to date; only a generator strictly newer than the stamp forces a new
    // run.
    if (ec || generatorTime > stampTime) return false;
    std::ifstream in(stamp, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The stamp lists every path, so a file added to, dropped from or renamed in the manifest
    // shows up as a difference here.
    if (text.str() != StampText(manifest)) return false;
    // Tests presence only; the contents of the files are not compared.
    for (const std::string& entry : DiskListing(manifest))
        if (!fs::exists(out / entry, ec)) return false;
    return true;
}

std::vector<std::string> RunJobs(const Manifest& manifest, unsigned threads,
                                 const std::function<void(const std::string&, Bytes&&)>& take) {
    // Dearest jobs first, so the long ones do not start last; ties keep declaration order.
    const std::vector<Job>& jobs = manifest.Jobs();
    std::vector<std::size_t> order(jobs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indices and leaves the jobs in place: weights 1, 5, 5, 2 give the order 1, 2, 3, 0.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return jobs[a].weight > jobs[b].weight; });

    std::vector<std::string> faults;
    std::atomic<std::size_t> next{0};
    std::mutex lock;
    auto fail = [&](const std::string& fault) {
        std::lock_guard<std::mutex> hold(lock);
        faults.push_back(fault);
    };
    auto worker = [&]() {
        // The atomic increment hands each position to exactly one worker, and a worker ends when
        // it draws one past the last.
        for (std::size_t i = next++; i < order.size(); i = next++) {
            const Job& job = jobs[order[i]];
            JobOutput output(job.files);
            try {
                job.run(output);
            } catch (const std::exception& e) {
                // A job that throws hands over none of its files, and the worker goes on with the
                // next job. The message names the job by its first declared file.
                fail(job.module + ": " + job.files.front().path + ": " + e.what());
                continue;
            }
            for (const std::string& e : output.Errors()) fail(job.module + ": " + e);
            for (const std::string& m : output.Missing()) fail(job.module + ": did not make " + m);
            // Called without holding the lock, so slow writes run side by side. Files are handed
            // over even when the job also reported faults.
            for (auto& [path, bytes] : output.Files()) take(path, std::move(bytes));
        }
    };
    if (!threads) threads = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0, which becomes 1 here. Eight processors and three jobs
    // give three threads, and an empty manifest still gives one.
    threads = std::clamp<unsigned>(threads, 1,
                                   static_cast<unsigned>(std::max<std::size_t>(1, jobs.size())));
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works as well.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    // The workers hold references to locals of this function, so all must end before it returns;
    // after this, faults can be read without the lock.
    for (std::thread& t : pool) t.join();
    return faults;
}

std::uint64_t Digest(const Bytes& bytes) {
    std::uint64_t h = 1469598103934665603ULL;
    // The byte goes in before the multiplication, the order that FNV-1a prescribes. The product
    // wraps modulo 2^64, and an empty file gives the starting value.
    for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ULL;
    return h;
}

std::map<std::string, std::uint64_t> DigestDataSet(const Manifest& manifest, unsigned threads,
                                                   std::vector<std::string>& errors) {
    const FolderSpelling spelling = SpellingOf(manifest);
    std::map<std::string, std::uint64_t> digests;
    errors = manifest.Check();
    if (!errors.empty()) return digests;
    std::mutex lock;
    errors = RunJobs(manifest, threads, [&](const std::string& path, Bytes&& bytes) {
        // Hashed outside the lock, so the workers wait for each other only to store the result.
        const std::uint64_t digest = Digest(bytes);
        std::lock_guard<std::mutex> hold(lock);
        digests[spelling.DiskPath(SplitGamePath(path), false)] = digest;
    });
    // Faults arrive in whatever order the threads reach them; sorting makes the report the same on
    // every run.
    std::sort(errors.begin(), errors.end());
    return digests;
}

GenerateResult Generate(const Manifest& manifest, const GenerateOptions& options) {
    GenerateResult result;
    auto log = [&](const std::string& line) {
        if (options.log) options.log(line);
    };
    result.errors = manifest.Check();
    if (!result.errors.empty()) return result;

    if (options.bOnlyIfStale && IsUpToDate(manifest, options.out, options.generator)) {
        result.bOk = result.bUpToDate = true;
        log("The data set in " + options.out.string() + " is up to date.");
        return result;
    }

    // Every folder first, so the workers only write files.
    const FolderSpelling spelling = SpellingOf(manifest);
    std::error_code ec;
    // Removed before the first file changes, so a run that breaks off leaves no stamp and the next
    // staleness test fails. A stamp that was not there is no error.
    fs::remove(options.out / kStampName, ec);
    for (const std::string& entry : DiskListing(manifest)) {
        const fs::path target = options.out / entry;
        // Listed folders end in '/' and are made themselves; for a file its parent is made, which
        // covers folders no one declared.
        fs::create_directories(entry.back() == '/' ? target : target.parent_path(), ec);
        if (ec) {
            result.errors.push_back("cannot create the folder of " + target.string() + ": " +
                                    ec.message());
            return result;
        }
    }

    std::atomic<int> written{0};
    std::vector<std::string> writeErrors;
    std::mutex lock;
    std::vector<std::string> faults =
        RunJobs(manifest, options.threads, [&](const std::string& path, Bytes&& bytes) {
            std::string error;
            // The workers share spelling without a lock, since it is complete by now and DiskPath
            // only reads it.
            const fs::path target = options.out / spelling.DiskPath(SplitGamePath(path), false);
            if (WriteWhole(target, bytes, error)) {
                ++written;
            } else {
                std::lock_guard<std::mutex> hold(lock);
                writeErrors.push_back(error);
            }
        });
    result.errors.insert(result.errors.end(), faults.begin(), faults.end());
    result.errors.insert(result.errors.end(), writeErrors.begin(), writeErrors.end());

    result.filesWritten = written;
    std::sort(result.errors.begin(), result.errors.end());
    // Returns before the stamp is written, so an incomplete set is never taken for a complete one;
    // filesWritten still tells how many files were renamed into place.
    if (!result.errors.empty()) return result;

    std::string error;
    const std::string stamp = StampText(manifest);
    if (!WriteWhole(options.out / kStampName, Bytes(stamp.begin(), stamp.end()), error)) {
        result.errors.push_back(error);
        return result;
    }
    result.bOk = true;
    log("Wrote " + std::to_string(result.filesWritten) + " files into " + options.out.string() +
        ".");
    return result;
}

} // namespace datagen
